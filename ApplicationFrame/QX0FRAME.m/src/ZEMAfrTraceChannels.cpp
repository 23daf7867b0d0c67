// The library's trace channels, each declared once with its comment,
// destination and mode; every trace object naming one of them, in whichever
// file, writes where its row says. One row per channel.
#include "ZEMAfrTraceChannels.h"

#include "ZEMAfrWideText.h"

namespace {
// Short names that keep the rows of the table below readable.
constexpr ZEMTrace::Stream Err = ZEMTrace::Stderr;
constexpr ZEMTrace::Stream Out = ZEMTrace::Stdout;

// The members are in the order DeclareChannel takes them, and the rows are filled by position, so
// both must change together.
struct ChannelRow {
  const char* channel;
  const char* comment;
  ZEMTrace::Stream stream;
  int mode;
};

// AfrWarning is the only row whose mode is not 0. An empty comment is allowed. Channel names must
// match the names given to trace objects exactly.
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

// The variable exists only so that its initialiser runs when the library loads; its value is not
// used. The table holds only constants, so it is ready before this loop reads it.
[[maybe_unused]] const int declaredAtLoad = [] {
  for (const ChannelRow& row : kChannels)
    ZEMTrace::DeclareChannel(row.channel, row.comment, row.stream, row.mode, 1024);
  return 0;
}();
}  // namespace

// The trace object is built on the first call and then shared by all callers. Its name matches a
// row of the table, which sets its destination. ZEMAfrParserTrace works the same way.
const ZEMTrace& ZEMAfrExportTrace() {
  static const ZEMTrace trace("AfrExport");
  return trace;
}

const ZEMTrace& ZEMAfrParserTrace() {
  static const ZEMTrace trace("AfrParser");
  return trace;
}

// Method must be a non-null string, as its first letter picks the separator: an ASCII capital
// gives "::", anything else a space. "Create" on class "A" prints "A::Create" and the address,
// "constructeur" prints "A constructeur" and the address.
void ZEMAfrTraceControllerCall(const char* className, const char* method, const void* object) {
  const bool operation = method[0] >= 'A' && method[0] <= 'Z';
  ZEMAfrExportTrace().Trace("%s%s%s %p\n", className, operation ? "::" : " ", method, ZEMAfrTracedAddress(object));
}
