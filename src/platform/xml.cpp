#include "platform/xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <mutex>

#include "platform/files.h"
#include "platform/strings.h"

namespace {

xmlNode* AsNode(void* node) { return static_cast<xmlNode*>(node); }
xmlDoc* AsDoc(void* doc) { return static_cast<xmlDoc*>(doc); }
const xmlChar* AsXmlChar(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

// Takes ownership of a libxml2 string.
std::string TakeString(xmlChar* text) {
  if (!text) return "";
  std::string out(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return out;
}

void IgnoreGenericError(void*, const char*, ...) {}

// Documents are parsed from memory, so libxml2 itself never has a reason to open anything.
// Refusing every load keeps DTDs and external entities out even if an option changes.
xmlParserInputPtr RefuseExternalLoad(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void PrepareLibxml() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(RefuseExternalLoad);
  });
  // The generic handler is per thread in libxml2; silence it on the calling thread.
  xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
}

// No network, no DTD loading and no entity substitution (XML_PARSE_NOENT stays off: the
// predefined and character entities are resolved anyway). Errors are collected, not printed.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;

}  // namespace

std::string TxmlNode::getName() const { return node_ ? reinterpret_cast<const char*>(AsNode(node_)->name) : ""; }

std::vector<TxmlNode> TxmlNode::getChildren() const {
  std::vector<TxmlNode> children;
  if (!node_) return children;
  for (xmlNode* child = AsNode(node_)->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) children.push_back(TxmlNode(child));
  }
  return children;
}

std::string TxmlNode::getAttribute(const std::string& name) const {
  return node_ ? TakeString(xmlGetProp(AsNode(node_), AsXmlChar(name))) : "";
}

bool TxmlNode::hasAttribute(const std::string& name) const {
  return node_ && xmlHasProp(AsNode(node_), AsXmlChar(name)) != nullptr;
}

std::vector<std::string> TxmlNode::getAttributeNames() const {
  std::vector<std::string> names;
  if (!node_) return names;
  for (xmlAttr* a = AsNode(node_)->properties; a; a = a->next)
    names.emplace_back(reinterpret_cast<const char*>(a->name));
  return names;
}

std::vector<std::string> TxmlNode::getComments() const {
  std::vector<std::string> comments;
  if (!node_) return comments;
  for (xmlNode* child = AsNode(node_)->children; child; child = child->next) {
    if (child->type == XML_COMMENT_NODE) comments.push_back(TakeString(xmlNodeGetContent(child)));
  }
  return comments;
}

std::string TxmlNode::getContent() const { return node_ ? TakeString(xmlNodeGetContent(AsNode(node_))) : ""; }

void TxmlNode::setAttribute(const std::string& name, const std::string& value) {
  if (node_) xmlSetProp(AsNode(node_), AsXmlChar(name), AsXmlChar(value));
}

int TxmlNode::Line() const { return node_ ? static_cast<int>(xmlGetLineNo(AsNode(node_))) : 0; }

TxmlDoc::TxmlDoc() { PrepareLibxml(); }

TxmlDoc::~TxmlDoc() { Free(); }

void TxmlDoc::Free() {
  if (doc_) xmlFreeDoc(AsDoc(doc_));
  doc_ = nullptr;
}

bool TxmlDoc::parseFile(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  const auto bytes = ReadFileBytes(resolved);
  if (!bytes) {
    Free();
    error_ = "Can not read " + resolved;
    return false;
  }
  return Parse(*bytes, resolved);
}

bool TxmlDoc::parseMemory(const std::string& text) { return Parse(text, ""); }

bool TxmlDoc::Parse(const std::string& bytes, const std::string& name) {
  Free();
  error_.clear();
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    error_ = "Too large: " + name;
    return false;
  }
  PrepareLibxml();
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) {
    error_ = "Out of memory";
    return false;
  }
  xmlDoc* doc = xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()),
                                  name.empty() ? nullptr : name.c_str(), nullptr, kParseOptions);
  // libxml2 can hand back a document after a recoverable error; a file that is not
  // well-formed counts as a failure either way.
  const xmlError* failure = xmlCtxtGetLastError(context);
  if (doc && (!context->wellFormed || !xmlDocGetRootElement(doc))) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  if (!doc) {
    const std::string where =
        (name.empty() ? "" : name + ":") + "line " + std::to_string(failure ? failure->line : 0) + ": ";
    error_ = where + (failure && failure->message ? Trim(failure->message) : "not a well-formed document");
  }
  xmlFreeParserCtxt(context);
  doc_ = doc;
  return doc_ != nullptr;
}

TxmlNode TxmlDoc::getRootElement() const { return TxmlNode(doc_ ? xmlDocGetRootElement(AsDoc(doc_)) : nullptr); }
