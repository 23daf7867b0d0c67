// The envelope's resources and texts: read from the catalogues named after
// the application, kept once found.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMInteractiveApplication.h"
#include "Orvix.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

namespace {

ZEMUnicodeString U(const char* text) { return ZEMUnicodeString::FromUTF8(text); }

// Holds at most one envelope at a time. Tests that pass an application keep ownership of it and
// must call Drop before deleting it, since the envelope was built on it.
class FrameEnvelopeResourcesTest : public ZEMIsolatedTest {
protected:
  // Releases the envelope even when a failed ASSERT leaves the test early.
  ~FrameEnvelopeResourcesTest() override { Drop(); }
  // An envelope (and its letter) on application, named "Orvix".
  ZEMApplicationFrame* Make(ZEMInteractiveApplication* application) {
    // A test may call this in a loop; the former envelope goes before the next one is made.
    Drop();
    _envelope = new ZEMApplicationFrame(application, ZEMString("Orvix"));
    // The catalogues are looked up under this name, so the tests that make their envelope here
    // write their files as "Orvix".
    _envelope->SetApplicationName(U("Orvix"));
    return _envelope;
  }
  // Can be called at any time: without an envelope it does nothing, and clearing the pointer keeps
  // the destructor from releasing a second time after an explicit Drop.
  void Drop() {
    if (!_envelope) return;
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    _envelope->Release();
    _envelope = nullptr;
  }
  ZEMApplicationFrame* Envelope() const { return _envelope; }
  // An envelope on application, named only as its constructor names it.
  ZEMApplicationFrame* MakeUnnamed(ZEMInteractiveApplication* application) {
    // Unlike Make, no SetApplicationName follows, so whatever catalogue name the envelope then has
    // was settled while it was constructed.
    Drop();
    _envelope = new ZEMApplicationFrame(application, ZEMString("Orvix"));
    return _envelope;
  }

private:
  ZEMApplicationFrame* _envelope = nullptr;
};

using Getter = std::function<std::string(ZEMApplicationFrame*)>;

// Wraps a getter with a ZEMString result so that it returns plain text. Together with Message it
// lets getters of two different result types stand in one table; each call also checks for S_OK.
Getter Resource(HRESULT (ZEMApplicationFrame::*get)(ZEMString&)) {
  return [get](ZEMApplicationFrame* frame) {
    ZEMString out;
    EXPECT_EQ((frame->*get)(out), S_OK);
    return out.str();
  };
}

// The same for getters with a ZEMUnicodeString result, compared as UTF-8.
Getter Message(HRESULT (ZEMApplicationFrame::*get)(ZEMUnicodeString&)) {
  return [get](ZEMApplicationFrame* frame) {
    ZEMUnicodeString out;
    EXPECT_EQ((frame->*get)(out), S_OK);
    return out.ToUTF8();
  };
}

TEST_F(FrameEnvelopeResourcesTest, EachValueIsReadOnceFromTheApplicationsCatalogues) {
  struct Case {
    const char* label;
    Getter get;
    const char* expected;
  };
  const Case cases[] = {
      {"icon", Resource(&ZEMApplicationFrame::GetApplicationIcon), "I_Orvix"},
      {"background", Resource(&ZEMApplicationFrame::GetBackgroundImage), "Back.png"},
      {"documents", Resource(&ZEMApplicationFrame::GetDocAccessDir), "/docs"},
      {"splash", Resource(&ZEMApplicationFrame::GetSplashScreen), "Splash.png"},
      {"release", Message(&ZEMApplicationFrame::GetReleaseName), "Release 25"},
      {"copyright", Message(&ZEMApplicationFrame::GetCopyrightInfo), "(c) Orvix Version 1 Release 0"},
  };
  WriteRscCatalog("Orvix",
                  "ApplicationFrame.Icon.Name = \"I_Orvix\";\nBackgroundImage.NT = \"Back.png\";\n"
                  "DocAccess.Directory = \"/docs\";\nSplashScreen.Name = \"Splash.png\";\n");
  WriteMsgCatalog("Orvix",
                  "ApplicationFrame.Title = \"Release 25\";\nApplicationFrame.Copyright = \"(c) /p1\";\n"
                  "Doc.Mapping = \"map.txt\";\n");
  Make(nullptr);
  // This first pass reads the values from the catalogues and makes the envelope keep them.
  for (const Case& c : cases) EXPECT_EQ(c.get(Envelope()), c.expected) << c.label;
  // Kept: other catalogue files change nothing any more.
  WriteRscCatalog("Orvix", "");
  WriteMsgCatalog("Orvix", "");
  // Without this reset the second pass could be answered from cached catalogues, and would not
  // show that the envelope itself kept the values.
  ResetPlatformCaches();
  for (const Case& c : cases) EXPECT_EQ(c.get(Envelope()), c.expected) << c.label << ", second call";
}

TEST_F(FrameEnvelopeResourcesTest, AnEmptyValueIsReadAgainAndASetValueIsNeverRead) {
  Make(nullptr);
  ZEMString icon;
  // This first call finds nothing. The empty result must not count as found, or the later call
  // could not return "I_Late".
  Envelope()->GetApplicationIcon(icon);
  EXPECT_TRUE(icon.IsEmpty()) << "no catalogue yet";
  WriteRscCatalog("Orvix", "ApplicationFrame.Icon.Name = \"I_Late\";\nApplicationSplashScreen.Name = \"Own.png\";\n"
                           "SplashScreen.Name = \"Splash.png\";\n");
  ResetPlatformCaches();
  Envelope()->GetApplicationIcon(icon);
  EXPECT_EQ(icon, "I_Late");
  ZEMString splash;
  // Both splash screen keys are in the catalogue, so the result shows which one wins:
  // ApplicationSplashScreen.Name before SplashScreen.Name.
  Envelope()->GetSplashScreen(splash);
  EXPECT_EQ(splash, "Own.png") << "the application's own splash screen first";

  // Set before its first get, a value comes back exactly as given.
  EXPECT_EQ(Envelope()->SetReleaseName(U("Given")), S_OK);
  ZEMUnicodeString release;
  Envelope()->GetReleaseName(release);
  EXPECT_EQ(release.ToUTF8(), "Given");
  EXPECT_EQ(Envelope()->SetDocAccessDir(ZEMString("/mine")), S_OK);
  ZEMString directory;
  Envelope()->GetDocAccessDir(directory);
  EXPECT_EQ(directory, "/mine");
}

// The caller passes the message key here, so one envelope can answer different keys one after the
// other.
TEST_F(FrameEnvelopeResourcesTest, MappingFilesAreReadAgainAtEveryCall) {
  WriteMsgCatalog("Orvix", "Doc.Mapping = \"map.txt\";\n");
  Make(nullptr);
  ZEMString file;
  Envelope()->GetDocURLMappingFile(file, "Doc.Mapping");
  EXPECT_EQ(file, "map.txt");
  // The variable still holds "map.txt" from the call before; an unknown key must empty it rather
  // than leave the old text standing.
  Envelope()->GetDocURLMappingFile(file, "Doc.Missing");
  EXPECT_EQ(file, "") << "the result replaces the value";
  Envelope()->GetDocURLUserMappingFile(file, "Doc.Mapping");
  EXPECT_EQ(file, "map.txt");
}

TEST_F(FrameEnvelopeResourcesTest, WithoutApplicationNothingIsReadOrHandedOver) {
  // Both values are in the catalogue, so the empty results below come from the missing application
  // and not from a missing entry.
  WriteRscCatalog("Orvix", "ApplicationLogo.K2.NT = \"Logo.png\";\nDialogBoxBottom.K1 = \"Bottom.png\";\n");
  Make(nullptr);
  ZEMString value;
  Envelope()->GetApplicationLogo(value);
  EXPECT_TRUE(value.IsEmpty());
  Envelope()->GetDialogBoxBottom(value);
  EXPECT_TRUE(value.IsEmpty());
  // The setters fail alike without an application but differ in what they leave behind: the logo
  // is stored in the envelope before the failure, the background image is not.
  EXPECT_EQ(Envelope()->SetApplicationLogo(ZEMString("Set.png")), E_FAIL);
  Envelope()->GetApplicationLogo(value);
  EXPECT_EQ(value, "Set.png") << "stored all the same";
  EXPECT_EQ(Envelope()->SetBackgroundImage(ZEMString("Back.png")), E_FAIL);
  // The variable holds "Set.png" at this point, so an empty result also shows that the getter
  // overwrites it.
  Envelope()->GetBackgroundImage(value);
  EXPECT_TRUE(value.IsEmpty()) << "nothing stored";
  EXPECT_EQ(Envelope()->SetDialogBoxBottom(ZEMString("B.png")), E_FAIL);
}

TEST_F(FrameEnvelopeResourcesTest, TheApplicationGetsItsImagesByUIClass) {
  WriteRscCatalog("Orvix",
                  "ApplicationLogo.K2.NT = \"Logo2.png\";\nApplicationLogo.K3.NT = \"Logo3.png\";\n"
                  "DialogBoxBottom.K1 = \"Bottom1.png\";\nDialogBoxBottom.K2 = \"Bottom2.png\";\n");
  struct Case {
    int uiClass;
    const char* logo;
    const char* bottom;
    int bitmap;
  };
  // The UI class picks the catalogue entry and the bitmap slot. Class 1 takes logo K2, bottom K1
  // and slot 7; class 2 takes logo K2, bottom K2 and slot 6; class 3 takes logo K3, but still
  // bottom K2 and slot 6.
  for (const Case& c : {Case{1, "Logo2.png", "Bottom1.png", 7}, Case{2, "Logo2.png", "Bottom2.png", 6},
                        Case{3, "Logo3.png", "Bottom2.png", 6}}) {
    auto* application = new ZEMInteractiveApplication();
    application->SetUIClass(c.uiClass);
    Make(application);
    ZEMString value;
    Envelope()->GetApplicationLogo(value);
    EXPECT_EQ(value, c.logo) << c.uiClass;
    Envelope()->GetDialogBoxBottom(value);
    EXPECT_EQ(value, c.bottom) << c.uiClass;
    // With an application the setters succeed and pass the image on, so the checks read it back
    // from the application and not from the envelope.
    EXPECT_EQ(Envelope()->SetApplicationLogo(ZEMString("L.png")), S_OK);
    EXPECT_EQ(application->GetApplicationLogo(), "L.png");
    EXPECT_EQ(Envelope()->SetBackgroundImage(ZEMString("B.png")), S_OK);
    EXPECT_EQ(application->GetApplicationBackground(), "B.png");
    EXPECT_EQ(Envelope()->SetDialogBoxBottom(ZEMString("D.png")), S_OK);
    EXPECT_EQ(application->GetDialogBitmapName(c.bitmap), "D.png") << c.uiClass;
    // The envelope goes before the application it was made on.
    Drop();
    ZEMCommandDeletion(application);
  }
}

TEST_F(FrameEnvelopeResourcesTest, TheProductsApplicationNamesTheCataloguesFromTheStart) {
  WriteRscCatalog("Orvix", "ApplicationLogo.K2.NT = \"Logo.png\";\nBackgroundImage.NT = \"Back.png\";\n"
                           "DialogBoxBottom.K1 = \"Bottom.png\";\n");
  WriteMsgCatalog("Orvix", "ApplicationFrame.Title = \"R25\";\n");
  // The help command's title has a parameter, which is filled with the release name: "Help for
  // /p1" and "R25" give "Help for R25".
  WriteMsgCatalog("ZEMFrameHeader", "ZEMFrameHeader.ZEMHelpOnCurrentCommand.PartialTitle = \"Help for /p1\";\n");
  auto* orvix = new Orvix(ZEMString("Orvix Pro"));
  MakeUnnamed(orvix);
  EXPECT_EQ(Envelope()->GetCatalogName(), "Orvix");
  // No getter or setter of the envelope has asked for an image yet, so these three were handed to
  // the application during construction.
  EXPECT_EQ(orvix->GetApplicationLogo(), "Logo.png");
  EXPECT_EQ(orvix->GetApplicationBackground(), "Back.png");
  EXPECT_EQ(orvix->GetDialogBitmapName(7), "Bottom.png") << "UI class 1";
  ZEMCommandHeader* help = ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMHelpOnCurrentCommand"), 0);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->GetTitle().ToUTF8(), "Help for R25") << "the release name, read while the letter was made";
  Drop();
  ZEMCommandDeletion(orvix);
}

TEST_F(FrameEnvelopeResourcesTest, AnotherApplicationLeavesTheCataloguesUnnamed) {
  // This catalogue bears the application's own name, yet its logo must not be picked up: for a
  // plain ZEMInteractiveApplication the catalogue name stays empty, although GetApplicationName
  // does answer "ZEMIA".
  WriteRscCatalog("ZEMIA", "ApplicationLogo.K2.NT = \"Logo.png\";\n");
  auto* application = new ZEMInteractiveApplication();
  MakeUnnamed(application);
  EXPECT_EQ(Envelope()->GetCatalogName(), "");
  EXPECT_EQ(application->GetApplicationLogo(), "");
  ZEMUnicodeString name;
  Envelope()->GetApplicationName(name);
  EXPECT_EQ(name.ToUTF8(), "ZEMIA");
  Drop();
  ZEMCommandDeletion(application);
}

}  // namespace
