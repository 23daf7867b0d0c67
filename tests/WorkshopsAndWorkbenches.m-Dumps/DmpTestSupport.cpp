/*
 * Sets up and takes down the frame around each dump test and turns the written files into text
 * that can be compared. The fixture makes a layout and a frame; entering the workshop goes through
 * the frame context and the event loop, and the workbench can be asked for only after that. Files
 * are compared either byte by byte or as an indented listing that libxml2's tree is flattened
 * into.
 */
#include "DmpTestSupport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <sstream>

#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmContext.h"

DumpTest::DumpTest() {
  // ADD_FAILURE because gtest's fatal assertions cannot be used in a constructor; the test is
  // marked as failed but still runs.
  if (!ZEMLoadModule("ZEMDmpTstWorkshop")) ADD_FAILURE() << "the dump test module did not load";
  _layout = new ZEMFrmLayout();
  _envelope = new ZEMApplicationFrame(nullptr, ZEMString("Test"));
}

DumpTest::~DumpTest() {
  // The editor is detached and the loop run while the frame still exists; the second run, after
  // the releases, handles what they put off.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  ZEMEventLoop::Get().RunUntilIdle();
  if (_envelope) _envelope->Release();
  if (_layout) _layout->Release();
  ZEMEventLoop::Get().RunUntilIdle();
}

ZEMCmdWorkshop* DumpTest::EnterWorkshop() {
  // The loop has to run before the frame is asked for its current workshop. The answer may be
  // null, so callers check it.
  ZEMFrmContext::GetContext()->SetWorkshopName(ZEMString("TstDmpWs"));
  ZEMEventLoop::Get().RunUntilIdle();
  return Letter()->GetCurrentWorkshop();
}

ZEMCmdWorkbench* DumpTest::Workbench() const {
  ZEMCmdWorkshop* workshop = Letter()->GetCurrentWorkshop();
  return workshop ? workshop->GetCurrentWorkbench() : nullptr;
}

std::string FileText(const std::string& path) {
  // Binary, so that line ends are compared exactly as written.
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Golden(const std::string& name) { return FileText(std::string(ZEM_DMP_GOLDEN) + "/" + name); }

namespace {
void Lines(xmlNode* node, int depth, std::string& out) {
  for (; node; node = node->next) {
    // Text and comments are skipped, so the listing shows elements and their attributes only.
    if (node->type != XML_ELEMENT_NODE) continue;
    out += std::string(static_cast<std::size_t>(depth), ' ');
    if (node->ns && node->ns->prefix) out += reinterpret_cast<const char*>(node->ns->prefix) + std::string(":");
    out += reinterpret_cast<const char*>(node->name);
    for (xmlNs* ns = node->nsDef; ns; ns = ns->next)
      out += std::string(" xmlns:") + reinterpret_cast<const char*>(ns->prefix) + "=" +
             reinterpret_cast<const char*>(ns->href);
    for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
      // The string is allocated by libxml2 and must be freed with xmlFree; it can be null for an
      // empty attribute, which is then listed as name= with nothing after it.
      xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1);
      out += " ";
      if (attribute->ns && attribute->ns->prefix) out += reinterpret_cast<const char*>(attribute->ns->prefix) + std::string(":");
      out += reinterpret_cast<const char*>(attribute->name) + std::string("=") +
             (value ? reinterpret_cast<const char*>(value) : "");
      xmlFree(value);
    }
    out += "\n";
    Lines(node->children, depth + 1, out);
  }
}
}  // namespace

std::string ParsedBack(const std::string& path) {
  // No network access while parsing, and no parser messages in the test output: a broken file
  // shows only as an empty result.
  xmlDoc* document = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!document) return "";
  std::string out;
  Lines(xmlDocGetRootElement(document), 0, out);
  xmlFreeDoc(document);
  return out;
}
