#pragma once

// Values the toolkit's callers pass and read back. Style bits given at
// construction are kept as they are; their meaning is the widget's own.
using ZEMDlgStyle = unsigned long;

// Visibility.
inline constexpr unsigned long ZEMDlgShow = 2;
inline constexpr unsigned long ZEMDlgHide = 4;

// Sensitivity.
inline constexpr unsigned long ZEMDlgEnable = 8;
inline constexpr unsigned long ZEMDlgDisable = 16;

// Check state of check items, radio items and check buttons.
inline constexpr unsigned long ZEMDlgUnchecked = 0;
inline constexpr unsigned long ZEMDlgChecked = 1;

// Dock states of toolbar windows (also the position bits of their style).
inline constexpr unsigned long ZEMDlgDockTop = 0x20000;
inline constexpr unsigned long ZEMDlgDockBottom = 0x40000;
inline constexpr unsigned long ZEMDlgDockLeft = 0x80000;
inline constexpr unsigned long ZEMDlgDockRight = 0x100000;
inline constexpr unsigned long ZEMDlgDockFloating = 0x200000;

// Drop effects (bits of the allowed effects too).
inline constexpr int ZEMDlgDropNone = 0;
inline constexpr int ZEMDlgDropCopy = 1;
inline constexpr int ZEMDlgDropMove = 2;

// Key state bit of the Control key in drag notifications.
inline constexpr int ZEMDlgKeyControl = 0x8;

// Answers of message boxes.
inline constexpr int ZEMDlgAnswerOK = 1;
inline constexpr int ZEMDlgAnswerCancel = 2;
inline constexpr int ZEMDlgAnswerYes = 3;
inline constexpr int ZEMDlgAnswerNo = 4;

// Buttons of a message box (ZEMDlgNotify), bits of its style: OK alone
// when none is set.
inline constexpr unsigned long ZEMDlgButtonsMask = 0x30;
inline constexpr unsigned long ZEMDlgButtonsOKCancel = 0x10;
inline constexpr unsigned long ZEMDlgButtonsYesNo = 0x20;
inline constexpr unsigned long ZEMDlgButtonsYesNoCancel = 0x30;

// A dialog box (ZEMDlgDialog) of this style bit shows an OK button, whose
// press sends the box's OK notification (ZEMDialogDriver::PressOK).
inline constexpr unsigned long ZEMDlgWithOKButton = 0x400;

// The buttons of a dialog box (ZEMDlgDialog) as the style values of the
// boxes read them: OK alone with ZEMDlgWithOKButton; OK and Cancel with
// ZEMDlgWithOKCancelButtons; OK, Apply and Cancel when every bit of
// ZEMDlgWithOKApplyCancelButtons is set. Each press sends the box's
// notification of that button (ZEMDialogDriver::PressOK, PressCancel,
// PressApply).
inline constexpr unsigned long ZEMDlgWithOKCancelButtons = 0x2000000;
inline constexpr unsigned long ZEMDlgWithOKApplyCancelButtons = 0x3C00;

// A multi-column list (ZEMDlgMultiList) of this style bit lets the user
// select several rows.
inline constexpr unsigned long ZEMDlgListMultiSelect = 0x40000;
