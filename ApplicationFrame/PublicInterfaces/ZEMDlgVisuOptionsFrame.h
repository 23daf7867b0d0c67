#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFrame.h"

// The frame of a visualization options page: a header row (the "Global"
// title label, a blank label and a stretching separator), below it an
// optional icon column beside the frame the page fills with its controls,
// and an optional row of invisible separators for spacing. The widgets
// belong to the dialog toolkit's tree.
class ExportedByZEMApplicationFrame ZEMDlgVisuOptionsFrame : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  // Style bits.
  static constexpr std::uint64_t NoIcon = 1;      // no icon column
  static constexpr std::uint64_t EmptyIcon = 2;   // the icon label shows "I_Empty", hidden
  static constexpr std::uint64_t NoSpacing = 4;   // no spacing row

  ZEMDlgVisuOptionsFrame(ZEMDialog* parent, const ZEMString& name, const ZEMString& iconName, std::uint64_t style);
  ~ZEMDlgVisuOptionsFrame() override;
  // Widgets are not copied: each belongs to one place in its tree.
  ZEMDlgVisuOptionsFrame(const ZEMDlgVisuOptionsFrame&) = delete;
  ZEMDlgVisuOptionsFrame& operator=(const ZEMDlgVisuOptionsFrame&) = delete;

  static ZEMDlgVisuOptionsFrame* CreateItself() { return nullptr; }

  // Where the page puts its controls.
  virtual ZEMDlgFrame* GetOptionsFrame();
  // ZEMDlgEnable makes the header and every control of the page sensitive;
  // any other value (ZEMDlgDisable, or 0) greys them. It stands beside the
  // widget's own setter on purpose, which still greys the frame alone.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  virtual void SetSensitivity(const unsigned long& sensitivity);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

  // Its layout, as it gave it: each widget's cell and attachment, and the
  // rows and columns of each frame that stretch.
  struct Cell {
    std::string widget;  // its name
    int row;
    int column;
    int attachment;
  };
  struct Stretch {
    std::string frame;
    std::set<int> rows;
    std::set<int> columns;
  };
  const std::vector<Cell>& GetCells() const { return _cells; }
  const std::vector<Stretch>& GetStretches() const { return _stretches; }
  // " layout=<name>:<row>,<column>/<attachment>,..." and
  // " resizable=<frame>:r<row>c<column>,..."
  void DumpState(std::string& line) const override;

private:
  void Place(ZEMDialog* widget, int row, int column, int attachment);
  void Stretches(ZEMDlgFrame* frame, int row, int column);

  std::vector<Cell> _cells;
  std::vector<Stretch> _stretches;
  ZEMDlgFrame* _header = nullptr;
  ZEMDlgFrame* _iconAndOptions = nullptr;
  ZEMDlgFrame* _icon = nullptr;
  ZEMDlgFrame* _options = nullptr;
};
