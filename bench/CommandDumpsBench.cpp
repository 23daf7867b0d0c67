// The two dumps of the command model over 300, 3,000 and 30,000 starters,
// each of its own header, in toolbars of 30: the declarative XML file and
// the exposition report, beside libxml2 alone building and saving a
// document of as many elements (a starter and a header element each, with
// their attributes), the floor the file writer is held to.
#include <benchmark/benchmark.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "ZEMAfrDumpToDeclarativeAlgo.h"
#include "ZEMAfrWksExpositionCmd.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The sizes measured are multiples of 30, so the toolbars are full: 10, 100 and 1,000 of them.
constexpr int kPerToolbar = 30;

std::string Folder() {
  // The folder is made at the first call and shared by all the benchmarks of the process.
  static const std::string folder = [] {
    std::string path = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
                       "/zem-bench-dumps-XXXXXX";
    // mkdtemp writes the final name over the X characters in place, which is why it gets the
    // string's own writable buffer.
    if (!::mkdtemp(path.data())) std::abort();
    ::setenv("ZEM_SETTINGS_DIR", path.c_str(), 1);
    return path;
  }();
  return folder;
}

// The global workshop's tree of n starters and their headers, made once per size.
ZEMCmdWorkshop* Tree(int n) {
  static std::map<int, ZEMCmdWorkshop*> trees;
  // The comma operator makes Folder() run first, so ZEM_SETTINGS_DIR is set before the application
  // frame is constructed.
  static l_ZEMApplicationFrame* letter = (Folder(), new l_ZEMApplicationFrame());
  (void)letter;
  // The reference points into the map, where a new size starts as null. Assigning to it below
  // stores the tree for later calls.
  ZEMCmdWorkshop*& tree = trees[n];
  if (tree) return tree;
  tree = new ZEMCmdWorkshop(ZEMString("GlobalWorkshop"), ZEMCmdAccess::Declared);
  ZEMCmdAccess* lastToolbar = nullptr;
  // The toolbar count is n / 30 rounded up. The inner loop also stops at n, so a last toolbar
  // could be partly filled.
  for (int t = 0; t * kPerToolbar < n; ++t) {
    auto* toolbar = new ZEMCmdContainer(ZEMString("Bench" + std::to_string(n) + "Tools" + std::to_string(t)),
                                        ZEMCmdAccess::Declared);
    ZEMCmdAccess* last = nullptr;
    for (int s = t * kPerToolbar; s < n && s < (t + 1) * kPerToolbar; ++s) {
      // The size is part of the identifier, as in "Bench300Cmd0", so trees of different sizes do
      // not share header names.
      const std::string id = "Bench" + std::to_string(n) + "Cmd" + std::to_string(s);
      new ZEMCommandHeader(ZEMString(id), ZEMString("ZEMBenchLibrary"), ZEMString(id + "Class"), nullptr, 1);
      auto* starter = new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared);
      // The first starter becomes the toolbar's child and each later one the next of the one
      // before. Keeping the last one avoids walking the chain at every addition. The toolbars are
      // linked in the same way.
      if (last) last->SetNext(starter);
      else toolbar->SetChild(starter);
      last = starter;
    }
    if (lastToolbar) lastToolbar->SetNext(toolbar);
    else tree->SetChild(toolbar);
    lastToolbar = toolbar;
  }
  return tree;
}

void BM_DeclarativeDump(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ZEMCmdWorkshop* tree = Tree(n);
  int run = 0;
  for (auto _ : state) {
    // The run number gives each turn a path of its own, so no dump is written over an earlier one.
    const std::string path = Folder() + "/dump" + std::to_string(n) + "-" + std::to_string(++run) + ".xml";
    ZEMAfrDumpToDeclarativeAlgo algo;
    if (algo.DumpToDeclarativeFile(ZEMUnicodeString::FromUTF8(path), ZEMUnicodeString::FromUTF8("GlobalWorkshop"),
                                   ZEMAfrDumpToDeclarativeAlgo::Workshop, tree, 0) != 1)
      state.SkipWithError("the dump failed");
    // Removing the dump and its lock file is kept out of the measured time.
    state.PauseTiming();
    std::remove(path.c_str());
    std::remove((path + ".lock").c_str());
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}

void BM_ExpositionReport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ZEMCmdWorkshop* tree = Tree(n);
  // Tree(n) must come first: it creates the header looked up here, and the result is used without
  // a check.
  const ZEMString origin = ZEMCommandHeader::GetHeaderFromList(ZEMString("Bench" + std::to_string(n) + "Cmd0"), 0)
                               ->GetOrigin();
  const std::string path = Folder() + "/report" + std::to_string(n) + ".txt";
  for (auto _ : state) {
    // The stream is a temporary: it truncates the file on opening and closes it at the end of the
    // statement, so writing out is measured too.
    std::ofstream(path, std::ios::binary) << ZEMAfrWksExpositionCmd::Report(tree, 0, origin, tree->GetName());
  }
  state.SetComplexityN(n);
}

// libxml2 alone: the same starters and headers as elements with their
// attributes, indented and saved.
void BM_LibXml2Floor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string path = Folder() + "/floor" + std::to_string(n) + ".xml";
  // The pointer lives only as long as the string passed in. A temporary lasts until the end of the
  // full expression, and libxml2 copies names and values, so it must not be stored.
  auto x = [](const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); };
  for (auto _ : state) {
    xmlDoc* document = xmlNewDoc(x("1.0"));
    xmlNode* root = xmlNewNode(nullptr, x("Styles"));
    xmlDocSetRootElement(document, root);
    xmlNode* headers = xmlNewChild(root, nullptr, x("ZEMCmdHeadersList"), nullptr);
    xmlNode* access = xmlNewChild(root, nullptr, x("ZEMCmdWorkshop"), nullptr);
    xmlNode* toolbar = nullptr;
    for (int s = 0; s < n; ++s) {
      const std::string id = "Bench" + std::to_string(n) + "Cmd" + std::to_string(s);
      // A new toolbar starts at 0, 30, 60 and so on. As 0 is among them, toolbar is set before the
      // first starter needs it.
      if (s % kPerToolbar == 0) {
        toolbar = xmlNewChild(access, nullptr, x("ZEMCmdContainer"), nullptr);
        xmlNewProp(toolbar, x("Name"), x("Bench" + std::to_string(n) + "Tools" + std::to_string(s / kPerToolbar)));
      }
      xmlNode* starter = xmlNewChild(toolbar, nullptr, x("ZEMCmdStarter"), nullptr);
      xmlNewProp(starter, x("Name"), x(id));
      xmlNewProp(starter, x("Command"), x(id));
      xmlNode* header = xmlNewChild(headers, nullptr, x("ZEMCommandHeader"), nullptr);
      xmlNewProp(header, x("ID"), x(id));
      xmlNewProp(header, x("ClassName"), x(id + "Class"));
      xmlNewProp(header, x("SharedLibraryName"), x("ZEMBenchLibrary"));
      xmlNewProp(header, x("ResourceFile"), x("ZEMCommandHeader"));
      xmlNewProp(header, x("Available"), x("1"));
    }
    xmlSaveFormatFileEnc(path.c_str(), document, "UTF-8", 1);
    // Freeing the document releases all its nodes and counts in the floor, as building and saving
    // do.
    xmlFreeDoc(document);
  }
  state.SetComplexityN(n);
}
}  // namespace

// Complexity() fits a growth curve through the three sizes, using the n each benchmark gave to
// SetComplexityN.
BENCHMARK(BM_DeclarativeDump)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ExpositionReport)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LibXml2Floor)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();
