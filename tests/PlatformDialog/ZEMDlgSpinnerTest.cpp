// The spinner: a value kept as set but within its range, shown through its
// format, and the modify notification when the user or a notifying set
// moves it.
#include <cmath>
#include <limits>

#include "DialogTestKit.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgSpinner.h"

using DlgSpinnerTest = DialogTest;

TEST_F(DlgSpinnerTest, ValuesStayAsSetWithinTheRange) {
  auto* spinner = Make<ZEMDlgSpinner>(nullptr, ZEMString("StaticSlider"));
  spinner->SetRange(0.0f, 40.0f, 40, 1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float set;
    float shown;
  };
  // The range has 40 steps over 0 to 40, yet 12.7 and 0.05 are kept without rounding to a step.
  // Values beyond the range stop at the nearer end, and NaN, which compares with nothing, becomes
  // the minimum.
  for (const Case& c : {Case{12.7f, 12.7f}, Case{0.05f, 0.05f}, Case{40.0f, 40.0f}, Case{41.0f, 40.0f},
                        Case{-3.0f, 0.0f}, Case{nan, 0.0f}, Case{inf, 40.0f}, Case{-inf, 0.0f}}) {
    SCOPED_TRACE(c.set);
    spinner->SetCurrentValue(c.set, 0);
    // Exact float comparison works here because the value is either stored as given or replaced by
    // a bound.
    EXPECT_EQ(spinner->GetCurrentValue(), c.shown);
  }
  // A narrower range brings the value in; bounds the wrong way round are swapped.
  spinner->SetCurrentValue(30.0f, 0);
  // Three corrections in one call: 20 and 10 are exchanged to give 10..20, a step count of 0
  // becomes 1, and the current value 30 comes down to the new maximum 20.
  spinner->SetRange(20.0f, 10.0f, 0, 0);
  EXPECT_EQ(spinner->GetMinimum(), 10.0f);
  EXPECT_EQ(spinner->GetMaximum(), 20.0f);
  EXPECT_EQ(spinner->GetSteps(), 1);
  EXPECT_EQ(spinner->GetCurrentValue(), 20.0f);
}

TEST_F(DlgSpinnerTest, TheFormatShowsTheValueAndAForeignFormatIsRefused) {
  auto* spinner = Make<ZEMDlgSpinner>(nullptr, ZEMString("StaticSlider"));
  spinner->SetRange(0.0f, 40.0f, 400, 1);
  spinner->SetCurrentValue(12.7f, 0);
  struct Case {
    const char* format;
    const char* kept;
    const char* shown;
  };
  // A format is kept when it holds one plain float conversion, with literal text and "%%" allowed
  // around it. The refused ones have another conversion, two of them, a width of three digits, or
  // none that is complete. Rounding happens in the text alone: 12.7 under "%2.0f" shows 13.
  for (const Case& c : {Case{"%2.1f", "%2.1f", "12.7"}, Case{"%2.0f", "%2.0f", "13"}, Case{"%05.2f %%", "%05.2f %%", "12.70 %"},
                        Case{"%s", "%g", "12.7"}, Case{"%n", "%g", "12.7"}, Case{"%f%f", "%g", "12.7"},
                        Case{"%123f", "%g", "12.7"}, Case{"plain", "%g", "12.7"}, Case{"%", "%g", "12.7"}}) {
    SCOPED_TRACE(c.format);
    spinner->SetFormat(ZEMString(c.format));
    // A refused format falls back to "%g" and not to the one set before: "%s" follows "%05.2f %%"
    // in the table, and "%g" is what remains.
    EXPECT_EQ(spinner->GetFormat(), ZEMString(c.kept));
    EXPECT_EQ(spinner->GetValueText(), c.shown);
  }
  spinner->SetFormat(ZEMString("%2.1f"));
  // The dump gives both the stored value and the text shown by the format, then the range with its
  // step count after the slash.
  EXPECT_NE(ZEMDialogDump(spinner).find("value=12.7 shown=\"12.7\" range=0..40/400"), std::string::npos)
      << ZEMDialogDump(spinner);
}

TEST_F(DlgSpinnerTest, TheUserAndANotifyingSetSendTheModifyNotification) {
  Recorder* owner = MakeRecorder("owner");
  auto* frame = Make<ZEMDlgFrame>(nullptr, ZEMString("Frame"));
  auto* spinner = new ZEMDlgSpinner(frame, ZEMString("StaticSlider"));
  spinner->SetFather(owner);
  spinner->SetRange(0.0f, 40.0f, 40, 1);
  // The second argument asks for the notification. With 0 the value changes silently, so the log
  // is empty after this call.
  spinner->SetCurrentValue(3.0f, 0);
  EXPECT_TRUE(log.empty());
  // The value is 3 already, but a notifying set sends the notification even when nothing changes.
  // This is the first of the two entries expected.
  spinner->SetCurrentValue(3.0f, 1);
  // The driver acts as the user and has no flag to pass: the notification is sent in any case.
  // 55.5 is beyond the range and becomes 40, yet the answer is still S_OK.
  EXPECT_EQ(ZEMDialogDriver::SetSpinnerValue(spinner, 55.5f), S_OK);
  EXPECT_EQ(spinner->GetCurrentValue(), 40.0f);
  EXPECT_EQ(log, (Log{"owner:ZEMDlgSpinnerModifyNotification@StaticSlider",
                      "owner:ZEMDlgSpinnerModifyNotification@StaticSlider"}));
  // What a user cannot reach stays as it is.
  spinner->SetSensitivity(ZEMDlgDisable);
  // The failed calls must leave both the value and the log as they were, which the last two checks
  // confirm with 40 and two entries.
  EXPECT_EQ(ZEMDialogDriver::SetSpinnerValue(spinner, 1.0f), E_FAIL);
  EXPECT_EQ(ZEMDialogDriver::SetSpinnerValue(frame, 1.0f), E_INVALIDARG);
  EXPECT_EQ(ZEMDialogDriver::SetSpinnerValue(nullptr, 1.0f), E_POINTER);
  EXPECT_EQ(spinner->GetCurrentValue(), 40.0f);
  EXPECT_EQ(log.size(), 2u);
}
