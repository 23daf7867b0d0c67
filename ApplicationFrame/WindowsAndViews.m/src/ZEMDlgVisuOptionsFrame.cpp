/*
 * Builds a titled frame with a header row, a row holding an optional icon beside an options frame,
 * and an optional spacing row. The constructor creates the widgets, then gives each its cell, then
 * names the rows and columns that stretch. Cells and stretches are also recorded in two tables,
 * which DumpState writes out as text. Callers put their own widgets into the frame returned by
 * GetOptionsFrame.
 */
#include "ZEMDlgVisuOptionsFrame.h"

#include "ZEMDlgLabel.h"
#include "ZEMDlgSeparator.h"

ZEMImplementClass(ZEMDlgVisuOptionsFrame, Component, ZEMDlgFrame, ApplicationFrame);

namespace {
constexpr ZEMDlgStyle kFrameStyle = 0xC0001;
constexpr ZEMDlgStyle kLabelStyle = 0;
constexpr ZEMDlgStyle kSeparatorStyle = 0x40000;
}  // namespace

ZEMDlgVisuOptionsFrame::ZEMDlgVisuOptionsFrame(ZEMDialog* parent, const ZEMString& name, const ZEMString& iconName,
                                               std::uint64_t style)
    : ZEMDlgFrame(parent, name, kFrameStyle) {
  // The style bits mostly remove things: a style of 0 gives both the icon and the spacing row. If
  // NoIcon and EmptyIcon are both set, NoIcon wins and no icon labels are made.
  const bool withIcon = (style & NoIcon) == 0;
  const bool emptyIcon = (style & EmptyIcon) != 0;
  const bool withSpacing = (style & NoSpacing) == 0;

  _header = new ZEMDlgFrame(this, ZEMString("HeaderFrame"), kFrameStyle);
  _iconAndOptions = new ZEMDlgFrame(this, ZEMString("IconAndOptionsFrame"), kFrameStyle);
  ZEMDlgFrame* spacing = withSpacing ? new ZEMDlgFrame(this, ZEMString("SpacingFrame"), kFrameStyle) : nullptr;

  auto* global = new ZEMDlgLabel(_header, ZEMString("Global"), kLabelStyle);
  auto* emptyHeader = new ZEMDlgLabel(_header, ZEMString("EmptyHeaderLabel"), kLabelStyle);
  auto* titleSeparator = new ZEMDlgSeparator(_header, ZEMString("TitleSeparator"), kSeparatorStyle);

  // These stay null without an icon, so later uses are guarded by _icon or by the pointer itself.
  ZEMDlgLabel* beforeIcon = nullptr;
  ZEMDlgLabel* icon = nullptr;
  ZEMDlgLabel* afterIcon = nullptr;
  if (withIcon) {
    _icon = new ZEMDlgFrame(_iconAndOptions, ZEMString("IconFrame"), kFrameStyle);
    beforeIcon = new ZEMDlgLabel(_icon, ZEMString("BeforeIconLabel"), kLabelStyle);
    icon = new ZEMDlgLabel(_icon, ZEMString("IconLabel"), kLabelStyle);
    afterIcon = new ZEMDlgLabel(_icon, ZEMString("AfterIconLabel"), kLabelStyle);
  }
  _options = new ZEMDlgFrame(_iconAndOptions, ZEMString("OptionsFrame"), kFrameStyle);
  ZEMDlgSeparator* invisible1 = nullptr;
  ZEMDlgSeparator* invisible2 = nullptr;
  if (spacing) {
    invisible1 = new ZEMDlgSeparator(spacing, ZEMString("InvisibleSeparator1"), kSeparatorStyle);
    invisible2 = new ZEMDlgSeparator(spacing, ZEMString("InvisibleSeparator2"), kSeparatorStyle);
  }

  emptyHeader->SetTitle(ZEMUnicodeString(u"  "));
  if (_icon) {
    beforeIcon->SetTitle(ZEMUnicodeString(u" "));
    afterIcon->SetTitle(ZEMUnicodeString(u" "));
    // An empty icon ignores the caller's icon name; its label is still created and placed, then
    // hidden further down.
    icon->SetIconName(emptyIcon ? ZEMString("I_Empty") : iconName, ZEMString(""), ZEMString(""), ZEMString(""));
  }

  // Row and column are relative to the widget's own parent, which is why several widgets share
  // cell 0,0.
  Place(_header, 0, 0, 30);
  Place(_iconAndOptions, 1, 0, 30);
  if (spacing) Place(spacing, 2, 0, 30);
  Place(global, 0, 0, 66);
  Place(emptyHeader, 0, 1, 94);
  Place(titleSeparator, 0, 2, 94);
  if (_icon) {
    Place(_icon, 0, 0, 30);
    Place(_options, 0, 1, 30);
    Place(beforeIcon, 0, 0, 126);
    Place(icon, 0, 1, 126);
    Place(afterIcon, 0, 2, 126);
  } else {
    // With no icon frame the options move from column 1 to column 0, and the stretching column
    // chosen below has to follow.
    Place(_options, 0, 0, 94);
  }
  if (spacing) {
    Place(invisible1, 0, 0, 94);
    Place(invisible2, 1, 0, 94);
  }

  // -1: no row or column.
  Stretches(this, 1, 0);
  // Column 2 holds the title separator, so it is the line beside the title that grows with the
  // width.
  Stretches(_header, -1, 2);
  // The stretching column is the one the options frame occupies: 1 beside an icon, 0 without.
  Stretches(_iconAndOptions, 0, _icon ? 1 : 0);

  if (emptyIcon && icon) icon->SetVisibility(ZEMDlgHide);
  if (spacing) {
    invisible1->SetVisibility(ZEMDlgHide);
    invisible2->SetVisibility(ZEMDlgHide);
  }
}

// The order of calls matters for the dump, since the cells are written in the order they were
// placed.
void ZEMDlgVisuOptionsFrame::Place(ZEMDialog* widget, int row, int column, int attachment) {
  // Frames keep their cell for the toolkit's grid; every widget's goes in
  // the layout table.
  if (auto* frame = dynamic_cast<ZEMDlgFrame*>(widget)) frame->SetGridConstraints(row, column);
  _cells.push_back({widget->GetName().ConvertToChar(), row, column, attachment});
}

void ZEMDlgVisuOptionsFrame::Stretches(ZEMDlgFrame* frame, int row, int column) {
  Stretch stretch{frame->GetName().ConvertToChar(), {}, {}};
  // A negative index leaves its set empty, so the header, called with -1 and 2, records only
  // column 2.
  if (row >= 0) stretch.rows.insert(row);
  if (column >= 0) stretch.columns.insert(column);
  _stretches.push_back(std::move(stretch));
}

// Appends to the line without clearing it. The first cell reads "HeaderFrame:0,0/30", meaning row,
// column and attachment; the header's stretch reads "HeaderFrame:c2".
void ZEMDlgVisuOptionsFrame::DumpState(std::string& line) const {
  line += " layout=";
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    const Cell& c = _cells[i];
    // The comma is put before every entry but the first, so none trails at the end.
    line += (i ? "," : "") + c.widget + ":" + std::to_string(c.row) + "," + std::to_string(c.column) +
            "/" + std::to_string(c.attachment);
  }
  line += " resizable=";
  for (std::size_t i = 0; i < _stretches.size(); ++i) {
    const Stretch& s = _stretches[i];
    line += (i ? "," : "") + s.frame + ":";
    for (int r : s.rows) line += "r" + std::to_string(r);
    for (int c : s.columns) line += "c" + std::to_string(c);
  }
}

ZEMDlgVisuOptionsFrame::~ZEMDlgVisuOptionsFrame() {
  // The toolkit's tree destroys the widgets.
  _header = nullptr;
  _iconAndOptions = nullptr;
  _icon = nullptr;
  _options = nullptr;
}

// The frame still belongs to the widget tree, so the caller must not delete it.
ZEMDlgFrame* ZEMDlgVisuOptionsFrame::GetOptionsFrame() { return _options; }

// Any value other than ZEMDlgEnable, not just 0, is turned into ZEMDlgDisable before it is passed
// on.
void ZEMDlgVisuOptionsFrame::SetSensitivity(const unsigned long& sensitivity) {
  // The toolkit only knows its two values; the platform's 0 is insensitive.
  const unsigned long value = sensitivity == ZEMDlgEnable ? ZEMDlgEnable : ZEMDlgDisable;
  // The qualified call runs ZEMDialog's version directly, bypassing any override in the frame
  // class. It goes to the header and the icon-and-options frames; the spacing row is left alone.
  if (_header) _header->ZEMDialog::SetSensitivity(value);
  if (_iconAndOptions) _iconAndOptions->ZEMDialog::SetSensitivity(value);
}
