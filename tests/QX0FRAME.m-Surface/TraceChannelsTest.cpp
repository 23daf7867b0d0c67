// The library's trace channels: each declared once at load with its comment,
// destination and mode; every trace object of a channel, wherever made,
// writes to the declared destination; the programming surface writes its
// own lines to its channels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "SurfaceTestSupport.h"
#include "ZEMAfrControllers.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMExtension.h"
#include "ZEMHandle.h"
#include "ZEMICmdArg.h"
#include "ZEMICmdHeader.h"
#include "ZEMIDocumentController.h"
#include "ZEMIFrameController.h"
#include "ZEMTrace.h"

namespace {

// Checks one table of trace channels against the library's declarations, then against what a
// process really prints. The declaration test reads them in process; the stream test runs the
// writing test in a child process, with ZEM_TRACE choosing the active channels, and searches the
// child's two outputs. The same table drives the child's writing and the parent's checks, so a new
// row is covered by both. The fixture tests stay in process, switch on three channels and capture
// standard error while adapters and controllers come and go.
constexpr ZEMTrace::Stream Err = ZEMTrace::Stderr;
constexpr ZEMTrace::Stream Out = ZEMTrace::Stdout;

// What one declaration must hold. The size is no field here, because the test expects the same
// 1024 for every row.
struct ChannelRow {
  const char* channel;
  const char* comment;
  ZEMTrace::Stream stream;
  int mode;
};

// One row per channel the library declares.
const ChannelRow kChannels[] = {
    {"AfrExport", "ZEMAfrExport", Err, 0},
    {"AfrParser", "", Err, 0},
    {"MOREFRAME", "More Frame", Err, 0},
    {"CCP", "CCP", Err, 0},
    {"AfrMessages", "ApplicationFrame Messages", Out, 0},
    {"AfrSDO", "ApplicationFrame Set of Dialog Objects", Out, 0},
    {"AfrToolsPalette", "Tools Palette", Out, 0},
    {"AfrUndoHeader", "ApplicationFrame Undo/Redo headers", Out, 0},
    {"AfrUndo", "ApplicationFrame Undo/Redo engine", Out, 0},
    {"AfrWarning", "ApplicationFrame Warnings", Out, 1},
    {"DlgSession", "", Err, 0},
    {"OLEFRM", "OLE traces in ApplicationFrame", Err, 0},
    {"SEARCH", "", Err, 0},
    {"FRAMECUSTO", "", Err, 0},
    {"ViewToolBars", "", Err, 0},
    {"FRAME", "Application Frame", Err, 0},
    {"RenameToolBar", "", Err, 0},
    {"FrmCtx", "ApplicationFrame context traces", Err, 0},
    {"ZEMCSO", "ZEMCSO", Err, 0},
    {"ZEMISO", "ZEMISO", Err, 0},
    {"MANIPLIN", "", Err, 0},
    {"ACTIVEOBJECT", "Active Object", Err, 0},
    {"ACTIVEREGISTRY", "Active object registration traces", Err, 0},
    {"CTXMENU", "Contextual menu traces", Err, 0},
    {"CmdHdr2", "Header traces bis", Err, 0},
    {"CUSTOFRAME", "Custo du Frame", Err, 0},
    {"Help", "", Err, 0},
    {"HelpCmd", "Current command help", Err, 0},
    {"MaxiFrame", "Maxximum Frame", Err, 0},
    {"FRMCUR", "Frame Current Context", Err, 0},
    {"VISFRAME", "Frame immersif", Err, 0},
};

TEST(TraceChannels, EachChannelIsDeclaredOnceAtLoadAsItsRowSays) {
  for (const ChannelRow& row : kChannels) {
    const ZEMTrace::Declaration* declared = ZEMTrace::GetDeclaration(row.channel);
    ASSERT_NE(declared, nullptr) << row.channel;
    EXPECT_EQ(declared->comment, row.comment) << row.channel;
    EXPECT_EQ(declared->stream, row.stream) << row.channel;
    EXPECT_EQ(declared->mode, row.mode) << row.channel;
    EXPECT_EQ(declared->size, 1024) << row.channel;
    EXPECT_EQ(ZEMTrace::DeclareChannel(row.channel, "another", Out, 0), -1) << "the first declaration stays";
    // A fresh lookup, not the pointer already held, shows that the refused declaration did not
    // replace the entry.
    EXPECT_EQ(ZEMTrace::GetDeclaration(row.channel)->comment, row.comment);
  }
  EXPECT_EQ(ZEMTrace::GetDeclaration("NoSuchChannel"), nullptr);
}

// Child: a trace object of its own per channel, made with the default
// destination, as any file naming the channel makes one.
TEST(TraceChannelsChild, WritesOneLinePerChannel) {
  SURFACE_CHILD_ONLY();
  // Only the name is passed, so the destination has to come from the channel's declaration:
  // "AfrUndo" must reach standard output although nothing here says so.
  for (const ChannelRow& row : kChannels) ZEMTrace(row.channel).Trace("line of %s\n", row.channel);
  // With no declaration to consult, the destination given here decides.
  ZEMTrace("UndeclaredChannel", nullptr, ZEMTrace::Stdout).Trace("line of UndeclaredChannel\n");
}

TEST(TraceChannels, StdoutChannelsWriteToStandardOutputAndTheOthersToStandardError) {
  const SurfaceOutcome child = SurfaceRunChild("TraceChannelsChild.WritesOneLinePerChannel", {"ZEM_TRACE=all"});
  ASSERT_EQ(child.code, 0) << child.err;
  for (const ChannelRow& row : kChannels) {
    // The newline is part of the match because some names begin others: without it "line of FRAME"
    // would also be found in "line of FRAMECUSTO", and "line of Help" in "line of HelpCmd".
    const std::string line = std::string("line of ") + row.channel + "\n";
    const std::string& expected = row.stream == Out ? child.out : child.err;
    const std::string& other = row.stream == Out ? child.err : child.out;
    EXPECT_NE(expected.find(line), std::string::npos) << row.channel;
    EXPECT_EQ(other.find(line), std::string::npos) << row.channel;
  }
  EXPECT_NE(child.out.find("line of UndeclaredChannel\n"), std::string::npos) << "its own destination";

  // FRAME goes to standard error, so standard output must hold no line at all, not even the
  // undeclared channel's. AfrExport shares FRAME's stream, so its absence there comes from the
  // selection and not from the destination.
  const SurfaceOutcome quiet = SurfaceRunChild("TraceChannelsChild.WritesOneLinePerChannel", {"ZEM_TRACE=FRAME"});
  EXPECT_EQ(quiet.out.find("line of"), std::string::npos) << quiet.out;
  EXPECT_NE(quiet.err.find("line of FRAME\n"), std::string::npos);
  EXPECT_EQ(quiet.err.find("line of AfrExport"), std::string::npos) << "only the channels ZEM_TRACE names";
}

// Members are constructed before the constructor's body runs, so both variables are already in
// place when the activation is reset. The three channels named are declared for standard error,
// the stream the tests capture.
class SurfaceTraceTest : public ::testing::Test {
protected:
  SurfaceTraceTest() { ZEMTrace::ResetActivation(); }
  ~SurfaceTraceTest() override { ZEMTrace::ResetActivation(); }
  ZEMScopedEnv traces{"ZEM_TRACE", "AfrParser,MOREFRAME,AfrExport"};
  ZEMScopedEnv withoutPointers{"ZEMTraceWithoutPtr", nullptr};
};

TEST_F(SurfaceTraceTest, TheAdaptersWriteTheirLinesToTheirChannels) {
  ::testing::internal::CaptureStderr();
  auto* command = new ZEMCommand(ZEMString("TstTraced"));
  ZEMICmdArg* argument = nullptr;
  ASSERT_EQ(command->QueryInterface(ZEMICmdArg::ClassId(), reinterpret_cast<void**>(&argument)), S_OK);
  argument->Release();
  command->RequestDelayedDestruction();
  // The command's destruction was only requested; the loop has to run before the capture ends, or
  // the destructor's line would be missing.
  ZEMEventLoop::Get().RunUntilIdle();
  auto* header = new ZEMCommandHeader(ZEMString("TstTracedHeader"), 1);
  ZEMICmdHeader* adapter = nullptr;
  ASSERT_EQ(header->QueryInterface(ZEMICmdHeader::ClassId(), reinterpret_cast<void**>(&adapter)), S_OK);
  char buffer[32];
  // The cast to void* gives the address of the whole object, which can differ from that of its
  // interface part. It must be taken before the release, since the cast needs a living object.
  std::snprintf(buffer, sizeof buffer, "%p", dynamic_cast<void*>(static_cast<IUnknown*>(adapter)));
  adapter->Release();
  header->Release();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ZEMECmdArg::ZEMECmdArg() 0x"), std::string::npos) << err;
  EXPECT_NE(err.find("ZEMECmdArg::~ZEMECmdArg() 0x"), std::string::npos) << err;
  EXPECT_NE(err.find(std::string("~ZEMECommandHeader() for ") + buffer), std::string::npos) << err;
}

TEST_F(SurfaceTraceTest, TheControllersWriteTheirLinesToAfrExport) {
  ::testing::internal::CaptureStderr();
  ZEMIFrameController* frame = nullptr;
  // No frame exists in this test, hence the failure; the call's trace line is still expected
  // below.
  EXPECT_EQ(ZEMAfrGetFrameController(&frame), E_FAIL);
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMIDocumentController* controller = nullptr;
  ASSERT_EQ(ZEMAfrCreateDocumentController(document.get(), &controller), S_OK);
  ZEMDocument* got = nullptr;
  // The answer is not checked: the call is made for its trace line.
  controller->GetDocument(&got);
  controller->Release();
  ZEMEventLoop::Get().RunUntilIdle();
  const std::string err = ::testing::internal::GetCapturedStderr();
  for (const char* line : {"ZEMAfrGetFrameController\n", "ZEMAfrCreateDocumentController\n",
                           "ZEMEDocumentController constructeur 0x", "ZEMEDocumentController::GetDocument 0x",
                           "ZEMEDocumentController destructeur 0x"})
    EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
}

}  // namespace
