/*
 * Exercises the XML reader on in-memory texts and on files, from parsing through the node queries
 * to the error text. Nodes act as handles into their document, and an invalid node answers with
 * empty values, so callers can chain queries without checking each step. Later tests cover input
 * that must fail without printing anything, external entities whose text must not reach the
 * content, and nested entities whose expansion must stay bounded.
 */
#include "platform/xml.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

// Every name is followed by a comma, so a single child gives "b," and a node without children
// gives "".
std::string ChildNames(const TxmlNode& node) {
  std::string out;
  for (const TxmlNode& child : node.getChildren()) out += child.getName() + ",";
  return out;
}

}  // namespace

TEST(Xml, ElementsAttributesAndContent) {
  TxmlDoc doc;
  ASSERT_TRUE(
      doc.parseMemory("<?xml version=\"1.0\"?>\n"
                      "<Layout version=\"2\">\n"
                      "  <!-- comment -->\n"
                      "  <image name=\"logo\" altas=\"gui\" nameoveride=\"\"/>\n"
                      "  text between\n"
                      "  <?pi skipped?>\n"
                      "  <label>  Caf&#233; &amp; <b>Bar</b> &lt;3 <![CDATA[<raw>]]> </label>\n"
                      "</Layout>\n"));
  const TxmlNode root = doc.getRootElement();
  ASSERT_TRUE(root.Valid());
  EXPECT_EQ(root.getName(), "Layout");
  // Only elements count as children: the comment, the loose text and the processing instruction
  // are left out.
  EXPECT_EQ(ChildNames(root), "image,label,");
  EXPECT_EQ(doc.lastError(), "");

  const TxmlNode image = root.getChildren()[0];
  EXPECT_EQ(image.getAttribute("altas"), "gui");  // names match exactly, spellings included
  EXPECT_EQ(image.getAttribute("atlas"), "");
  EXPECT_EQ(image.getAttribute("NAME"), "");
  EXPECT_TRUE(image.hasAttribute("nameoveride"));
  EXPECT_EQ(image.getAttribute("nameoveride"), "");
  EXPECT_FALSE(image.hasAttribute("missing"));
  EXPECT_EQ(image.Line(), 4);

  const TxmlNode label = root.getChildren()[1];
  // Content joins the text of nested elements and CDATA, decodes entities and keeps the outer
  // blanks. The reference &#233; comes out as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(label.getContent(), "  Caf\xC3\xA9 & Bar <3 <raw> ");
  EXPECT_EQ(ChildNames(label), "b,");

  image.getChildren();  // a node with no children
  TxmlNode writable = root.getChildren()[0];
  writable.setAttribute("name", "other");
  writable.setAttribute("added", "yes");
  // Fetching the child afresh shows that the write went into the document and not just into the
  // local node.
  EXPECT_EQ(root.getChildren()[0].getAttribute("name"), "other");
  EXPECT_EQ(root.getChildren()[0].getAttribute("added"), "yes");
}

TEST(Xml, AttributeNamesAndCommentsInDocumentOrder) {
  TxmlDoc doc;
  ASSERT_TRUE(
      doc.parseMemory("<level><!-- shape: arch --><deck/><!--two--><cards><card y=\"1\" x=\"2\" z=\"3\"/>"
                      "<!-- inside a child --></cards></level>"));
  const TxmlNode root = doc.getRootElement();
  // Only comments directly under the node are listed, with their blanks kept; the one inside
  // <cards> is not.
  EXPECT_EQ(root.getComments(), (std::vector<std::string>{" shape: arch ", "two"}));
  const TxmlNode card = root.getChildren()[1].getChildren()[0];
  EXPECT_EQ(card.getAttributeNames(), (std::vector<std::string>{"y", "x", "z"}));
  EXPECT_TRUE(card.getComments().empty());
  EXPECT_TRUE(TxmlNode().getAttributeNames().empty());
  EXPECT_TRUE(TxmlNode().getComments().empty());
}

TEST(Xml, InvalidNodesAnswerEmpty) {
  TxmlNode none;
  EXPECT_FALSE(none.Valid());
  EXPECT_EQ(none.getName(), "");
  EXPECT_TRUE(none.getChildren().empty());
  EXPECT_EQ(none.getAttribute("x"), "");
  EXPECT_EQ(none.getContent(), "");
  EXPECT_EQ(none.Line(), 0);
  // Writing to an invalid node has to be harmless; the check is that the test gets past this call.
  none.setAttribute("x", "y");
  TxmlDoc empty;
  EXPECT_FALSE(empty.getRootElement().Valid());
}

TEST(Xml, ParseFileResolvesThePath) {
  TempFolder tree;
  tree.Write("data/levels/level1.xml", "<level id=\"1\"><pile/></level>");
  TxmlDoc doc;
  // The path differs from the one on disk in case and in its separators, and must still find the
  // file.
  ASSERT_TRUE(doc.parseFile(tree.Path() + "/Data\\Levels\\LEVEL1.xml"));
  EXPECT_EQ(doc.getRootElement().getAttribute("id"), "1");

  // A failed parse drops the previous document and reports why.
  EXPECT_FALSE(doc.parseFile(tree / "data/levels/level2.xml"));
  EXPECT_FALSE(doc.getRootElement().Valid());
  EXPECT_NE(doc.lastError(), "");
}

TEST(Xml, MalformedDocumentsFailQuietly) {
  const char* broken[] = {
      "<a><b></a>", "<a>", "", "not xml at all", "<a/><b/>", "<a>&undefined;</a>",
  };
  for (const char* text : broken) {
    TxmlDoc doc;
    // Both captures are read back in every round, as gtest allows only one active capture per
    // stream.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const bool parsed = doc.parseMemory(text);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(parsed) << text;
    EXPECT_FALSE(doc.getRootElement().Valid()) << text;
    EXPECT_NE(doc.lastError(), "") << text;
    EXPECT_EQ(out + err, "") << text;  // nothing printed by the parser
  }
  TxmlDoc doc;
  doc.parseMemory("<a>\n<b>\n</a>");
  EXPECT_NE(doc.lastError().find("line 3"), std::string::npos) << doc.lastError();
}

TEST(Xml, InternalEntitiesResolveButExternalOnesAreNeverRead) {
  TempFolder tmp;
  tmp.Write("secret.txt", "TOP-SECRET");
  // The DTD brings both an entity and a default attribute, so loading it would show in the content
  // or in the attributes.
  tmp.Write("evil.dtd", "<!ENTITY leak \"FROM-DTD\"><!ATTLIST t injected CDATA \"FROM-DTD\">");
  const std::string secretUrl = "file://" + (tmp / "secret.txt");
  const std::string dtdUrl = "file://" + (tmp / "evil.dtd");

  TxmlDoc doc;
  ASSERT_TRUE(doc.parseMemory("<!DOCTYPE t [<!ENTITY who \"world\">]><t>hello &who;</t>"));
  EXPECT_EQ(doc.getRootElement().getContent(), "hello world");

  // In turn: a system file, a marked file, the same file inside a child element, an external DTD,
  // and that DTD pulled in through a parameter entity.
  const std::string attacks[] = {
      "<!DOCTYPE t [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><t>&xxe;</t>",
      "<!DOCTYPE t [<!ENTITY xxe SYSTEM \"" + secretUrl + "\">]><t>&xxe;</t>",
      "<!DOCTYPE t [<!ENTITY xxe SYSTEM \"" + secretUrl + "\">]><t><u>&xxe;</u></t>",
      "<!DOCTYPE t SYSTEM \"" + dtdUrl + "\"><t>x</t>",
      "<!DOCTYPE t [<!ENTITY % p SYSTEM \"" + dtdUrl + "\"> %p;]><t>&leak;</t>",
  };
  for (const std::string& text : attacks) {
    TxmlDoc attacked;
    testing::internal::CaptureStderr();
    const bool parsed = attacked.parseMemory(text);
    testing::internal::GetCapturedStderr();
    if (!parsed) continue;  // refusing the document is as good
    const TxmlNode root = attacked.getRootElement();
    const std::string content = root.getContent();
    // "root:" starts the usual first entry of /etc/passwd, so finding it would mean the file was
    // read.
    EXPECT_EQ(content.find("root:"), std::string::npos) << text;
    EXPECT_EQ(content.find("TOP-SECRET"), std::string::npos) << text;
    EXPECT_EQ(content.find("FROM-DTD"), std::string::npos) << text;
    EXPECT_FALSE(root.hasAttribute("injected")) << text;
    for (const TxmlNode& child : root.getChildren()) EXPECT_EQ(child.getContent(), "") << text;
  }
}

TEST(Xml, EntityExpansionBombIsRefused) {
  // Each level repeats the one before it ten times, so &a10; stands for 10^10 copies of the a0
  // text.
  std::string text = "<!DOCTYPE t [<!ENTITY a0 \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\">";
  for (int i = 1; i <= 10; ++i) {
    const std::string prev = "&a" + std::to_string(i - 1) + ";";
    std::string body;
    for (int k = 0; k < 10; ++k) body += prev;
    text += "<!ENTITY a" + std::to_string(i) + " \"" + body + "\">";
  }
  text += "]><t>&a10;</t>";
  TxmlDoc doc;
  // Either outcome passes: a refusal that gives a reason, or a parse whose content stays below 100
  // million bytes.
  if (doc.parseMemory(text)) {
    EXPECT_LT(doc.getRootElement().getContent().size(), 100000000u);
  } else {
    EXPECT_NE(doc.lastError(), "");
  }
}
