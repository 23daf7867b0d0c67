// Both dumps of the command model over a tree the input builds: nodes of
// each kind with names, titles, commands, anchors and add-in marks, nested
// a few levels. The declarative file of the workshop and of an add-in must
// be written and parse back; the exposition report of every row is written.
#include <libxml/parser.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "ZEMAfrDumpToDeclarativeAlgo.h"
#include "ZEMAfrWksExpositionCmd.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMEventLoop.h"
#include "ZEMFuzzSupport.h"
#include "l_ZEMApplicationFrame.h"

namespace {
constexpr int kMaxNodes = 48;
constexpr int kMaxDepth = 6;

ZEMString Text(ZEMFuzzInput& input) { return ZEMString(input.Bytes()); }

// Children for parent from the input: a count, then each node's kind,
// name, title, command or anchor, add-in mark and its own children.
void Fill(ZEMFuzzInput& input, ZEMCmdContainer* parent, int depth, int& nodes, const ZEMString& addin) {
  const int count = input.Byte() % 5;
  for (int i = 0; i < count && nodes < kMaxNodes && !input.Empty(); ++i, ++nodes) {
    const std::uint8_t kind = input.Byte();
    const ZEMString name = Text(input);
    ZEMCmdAccess* node = nullptr;
    switch (kind % 4) {
      case 0: {
        auto* starter = new ZEMCmdStarter(name, ZEMCmdAccess::Declared);
        if (kind & 0x10) starter->SetCommand(Text(input), 0);
        node = starter;
        break;
      }
      case 1: node = new ZEMCmdSeparator(name, ZEMCmdAccess::Declared); break;
      case 2: node = new ZEMCmdContainer(name, ZEMCmdAccess::Declared); break;
      default: node = new ZEMCmdWorkbench(name, ZEMCmdAccess::Declared); break;
    }
    if (kind & 0x20) node->SetTitle(ZEMUnicodeString::FromUTF8(input.Bytes()), 0);
    if (kind & 0x40) node->SetAnchorName(Text(input));
    if (auto* container = dynamic_cast<ZEMCmdContainer*>(node); container && depth < kMaxDepth)
      Fill(input, container, depth + 1, nodes, addin);
    // Marked alone, before it is linked: the mark spreads to what follows.
    if (kind & 0x80) node->SetAddin(addin, 1);
    ZEMCmdAccess* last = parent->GetChild();
    while (last && last->GetNext()) last = last->GetNext();
    if (last) last->SetNext(node);
    else parent->SetChild(node);
  }
}

bool Parses(const std::string& path) {
  xmlDoc* document = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!document) return false;
  xmlFreeDoc(document);
  return true;
}

void Frame() {
  static l_ZEMApplicationFrame* letter = [] {
    ::setenv("ZEM_SETTINGS_DIR", ZEMFuzzFreshDir("settings").c_str(), 1);
    return new l_ZEMApplicationFrame();
  }();
  (void)letter;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Frame();
  ZEMFuzzInput input(data, size);
  ZEMString addin = Text(input);
  if (addin.IsEmpty()) addin = ZEMString("FuzzAddin");
  auto* workshop = new ZEMCmdWorkshop(ZEMString("GlobalWorkshop"), ZEMCmdAccess::Declared);
  int nodes = 0;
  Fill(input, workshop, 1, nodes, addin);
  auto* menu = new ZEMCmdContainer(ZEMString("FuzzMenuBar"), ZEMCmdAccess::Declared);
  Fill(input, menu, 1, nodes, addin);
  workshop->SetMenu(menu);

  const std::string dir = ZEMFuzzFreshDir("dumps");
  const struct {
    const char* file;
    ZEMString name;
    ZEMAfrDumpToDeclarativeAlgo::AfrElementType type;
  } dumps[] = {{"workshop.xml", ZEMString("GlobalWorkshop"), ZEMAfrDumpToDeclarativeAlgo::Workshop},
               {"addin.xml", addin, ZEMAfrDumpToDeclarativeAlgo::Addin}};
  for (const auto& dump : dumps) {
    const std::string path = dir + "/" + dump.file;
    ZEMAfrDumpToDeclarativeAlgo algo;
    const int written = algo.DumpToDeclarativeFile(ZEMUnicodeString::FromUTF8(path),
                                                   ZEMUnicodeString::FromUTF8(dump.name.str()), dump.type, workshop,
                                                   input.Byte() & 1);
    ZEM_FUZZ_CHECK(written == 1);
    ZEM_FUZZ_CHECK(Parses(algo.GetWrittenPath()));
  }

  std::ofstream(dir + "/" + ZEMAfrWksExpositionCmd::FileNameOf(workshop->GetName()) + ".txt")
      << ZEMAfrWksExpositionCmd::Report(workshop, 0, workshop->GetName(), workshop->GetAliasName());
  for (ZEMCmdAccess* child = workshop->GetChild(); child; child = child->GetNextVisible()) {
    ZEMString name;
    if (!child->IsAddin() || !child->GetAddin(name)) continue;
    const std::string file = dir + "/" + ZEMAfrWksExpositionCmd::FileNameOf(name) + ".txt";
    ZEM_FUZZ_CHECK(file.rfind(dir + "/", 0) == 0 && file.find('/', dir.size() + 1) == std::string::npos);
    std::ofstream(file) << ZEMAfrWksExpositionCmd::Report(child, 2, name, name);
  }
  workshop->Release();
  ZEMEventLoop::Get().RunUntilIdle();
  return 0;
}
