#pragma once
// XML access on libxml2 with network access, DTD loading and external entities off.
// Strings come back as UTF-8. No exception is thrown from inside a libxml2 callback.
#include <memory>
#include <string>
#include <vector>

class TxmlNode {
 public:
  TxmlNode() = default;
  bool Valid() const { return node_ != nullptr; }
  std::string getName() const;
  // Element children in document order; text, comments and other nodes are skipped.
  std::vector<TxmlNode> getChildren() const;
  // The attribute's text; "" when absent. Names match exactly.
  std::string getAttribute(const std::string& name) const;
  bool hasAttribute(const std::string& name) const;
  // Every attribute's name in document order, for readers that refuse unknown ones.
  std::vector<std::string> getAttributeNames() const;
  // The comments directly inside the element, in order.
  std::vector<std::string> getComments() const;
  // All text inside the element and its descendants, entities resolved, untrimmed.
  std::string getContent() const;
  void setAttribute(const std::string& name, const std::string& value);
  int Line() const;

 private:
  friend class TxmlDoc;
  explicit TxmlNode(void* node) : node_(node) {}
  void* node_ = nullptr;
};

class TxmlDoc {
 public:
  TxmlDoc();
  ~TxmlDoc();
  TxmlDoc(const TxmlDoc&) = delete;
  TxmlDoc& operator=(const TxmlDoc&) = delete;
  // The path goes through ResolvePath. False when missing, unreadable or not well-formed.
  bool parseFile(const std::string& path);
  bool parseMemory(const std::string& text);
  TxmlNode getRootElement() const;
  // The parser's message for the last failure ("" when none).
  const std::string& lastError() const { return error_; }

 private:
  bool Parse(const std::string& bytes, const std::string& name);
  void Free();
  void* doc_ = nullptr;
  std::string error_;
};
