// Access trees written as declaration source.
#include <cstdio>
#include <regex>

#include "StoredTreesTestSupport.h"

namespace {

using Access = ZEMCmdAccess;

// Gives the declaration source of a node as a string, by letting SaveAsSource write to a stream in
// memory. Both buffers, the stream's text and the variable name handed back, are freed here.
std::string Source(ZEMCmdAccess* node) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  char* variable = nullptr;
  node->SaveAsSource(out, &variable, 0);
  // The buffer and its size are only valid after a flush or a close, so the stream is closed
  // before the text is copied.
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  std::free(variable);
  return text;
}

// Answers -1 when the prefix is not followed by a number. The prefix goes into the expression as
// it is, so a character special to regular expressions would need escaping.
int NumberAfter(const std::string& text, const std::string& prefix) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(prefix + "([0-9]+)"))) return -1;
  return std::stoi(match[1]);
}

// Only A gets a command. B shows that a starter without one is declared and linked but has no
// SetAccessCommand line.
ZEMCmdContainer* TwoStarters(ZEMCmdContainer::ComponentPosition position) {
  auto* bar = new ZEMCmdContainer(ZEMString("Tb"), Access::Declared);
  bar->SetTitle(ZEMUnicodeString::FromUTF8("Tools"), 0);
  bar->AddView(3, position);
  auto* a = new ZEMCmdStarter(ZEMString("A"), Access::Declared);
  a->SetCommandOnly(ZEMString("ZEMCommandHeader:HdrA"));
  bar->AddChild(a);
  bar->AddChild(new ZEMCmdStarter(ZEMString("B"), Access::Declared));
  return bar;
}

TEST_F(StoredTreesTest, AToolbarOfTwoStartersWritesItsDeclarationsInOrder) {
  ZEMHandle<ZEMCmdContainer> bar = ZEMHandle<ZEMCmdContainer>::Take(TwoStarters(ZEMCmdContainer::Top));
  const std::string text = Source(bar.get());
  // The numbers run on from one writing to the next, so they depend on what was written before.
  // They are read from the text, and the second starter is expected one above the first.
  const int c = NumberAfter(text, "ZEMCmdContainer,ZEMCmdContainer");
  const int s = NumberAfter(text, "ZEMCmdStarter,ZEMCmdStarter");
  const std::string C = "ZEMCmdContainer" + std::to_string(c), S1 = "ZEMCmdStarter" + std::to_string(s),
                    S2 = "ZEMCmdStarter" + std::to_string(s + 1);
  EXPECT_EQ(text, "\nNewAccess(ZEMCmdContainer," + C + ",Tb);\n"
                  "SetAccessTitle(" + C + ",\"Tools\");\n"
                  "\nNewAccess(ZEMCmdStarter," + S1 + ",A);\n"
                  "\nNewAccess(ZEMCmdStarter," + S2 + ",B);\n"
                  "\n\n"
                  "SetAccessNext(" + S1 + "," + S2 + ");\n"
                  "\n"
                  "SetAccessCommand(" + S1 + ",\"ZEMCommandHeader:HdrA\");\n"
                  "\n"
                  "SetAccessChild(" + C + "," + S1 + ");\n"
                  "\n"
                  "AddToolbarView(" + C + ",3,Top);\n"
                  "\n");
  // Numbered on at the next writing.
  const std::string again = Source(bar.get());
  // One container and two starters were numbered: after 7 for the container comes 8, while
  // starters 4 and 5 are followed by 6.
  EXPECT_EQ(NumberAfter(again, "ZEMCmdContainer,ZEMCmdContainer"), c + 1);
  EXPECT_EQ(NumberAfter(again, "ZEMCmdStarter,ZEMCmdStarter"), s + 2);
}

TEST_F(StoredTreesTest, PositionWordsOfTheView) {
  struct Case {
    ZEMCmdContainer::ComponentPosition position;
    const char* word;
  };
  // Undocked has no word of its own in the source and is expected as Right. The 3 is the number
  // given to AddView.
  for (const Case& c : {Case{ZEMCmdContainer::Top, ",3,Top);"}, Case{ZEMCmdContainer::Bottom, ",3,Bottom);"},
                        Case{ZEMCmdContainer::Left, ",3,Left);"}, Case{ZEMCmdContainer::Right, ",3,Right);"},
                        Case{ZEMCmdContainer::Undocked, ",3,Right);"}}) {
    ZEMHandle<ZEMCmdContainer> bar = ZEMHandle<ZEMCmdContainer>::Take(TwoStarters(c.position));
    EXPECT_NE(Source(bar.get()).find(c.word), std::string::npos) << c.word;
  }
}

TEST_F(StoredTreesTest, TextsAreEscapedAndOddNamesQuoted) {
  struct Case {
    const char* title;
    const char* command;
    const char* name;
    std::vector<std::string> expected;
  };
  // Quotes and backslashes get a backslash, a newline becomes \n and the byte 1 the octal \001.
  // The last name would end the declaration and begin a statement of its own if it were written
  // bare, so it is expected in quotes.
  const Case cases[] = {
      {"Say \"hi\"", "Cmd", "N", {"SetAccessTitle(", ",\"Say \\\"hi\\\"\");\n"}},
      {"back\\slash", "C\"md", "N", {",\"back\\\\slash\");\n", ",\"C\\\"md\");\n"}},
      {"two\nlines\x01", "Cmd", "N", {",\"two\\nlines\\001\");\n"}},
      {"T", "Cmd", "x);\nEvil(", {",\"x);\\nEvil(\");\n"}},
  };
  for (const Case& c : cases) {
    ZEMHandle<ZEMCmdStarter> starter =
        ZEMHandle<ZEMCmdStarter>::Take(new ZEMCmdStarter(ZEMString(c.name), Access::Declared));
    starter->SetTitle(ZEMUnicodeString::FromUTF8(c.title), 0);
    starter->SetCommandOnly(ZEMString(c.command));
    const std::string text = Source(starter.get());
    for (const std::string& piece : c.expected) EXPECT_NE(text.find(piece), std::string::npos) << text;
    // Searches for a real newline before the word. The escaped form has a backslash and an "n"
    // there and does not match.
    EXPECT_EQ(text.find("\nEvil("), std::string::npos) << text;
  }
}

TEST_F(StoredTreesTest, ASameNamedCloneBehindANodeIsNotWritten) {
  auto* bar = new ZEMCmdContainer(ZEMString("Tb"), Access::Declared);
  bar->AddChild(new ZEMCmdStarter(ZEMString("A"), Access::Declared));
  // Linked by hand with SetNext to place a second A directly behind the first.
  bar->GetChild()->SetNext(new ZEMCmdStarter(ZEMString("A"), Access::Declared));
  bar->GetChild()->GetNext()->SetNext(new ZEMCmdStarter(ZEMString("B"), Access::Declared));
  ZEMHandle<ZEMCmdContainer> hold = ZEMHandle<ZEMCmdContainer>::Take(bar);
  const std::string text = Source(bar);
  // Three NewAccess and one SetAccessNext, from A to B, hold four "N"; the one "b" is that of the
  // name Tb, which leaves 3. A clone written too would raise the count.
  EXPECT_EQ(std::count(text.begin(), text.end(), 'N') - std::count(text.begin(), text.end(), 'b'), 3)
      << "NewAccess of Tb, A and B only: " << text;
}

}  // namespace
