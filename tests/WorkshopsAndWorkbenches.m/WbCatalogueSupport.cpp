/*
 * Loads the catalogue test module, reaches its journal and gives the catalogue tests their ways to
 * write settings and to print what was built. The constructor leaves the frame unmade, so a test
 * writes its settings and resource files first and then calls Catalogue, which makes the frame and
 * returns the first workshop.
 */
#include "WbCatalogueSupport.h"

#include "ZEMExternalObject.h"
#include "ZEMFile.h"

CatalogueTest::CatalogueTest() : WorkbenchTest(false) {
  ZEMBaseUnknown* object = ZEMCreateExternalObject("ZEMWbCatJournalObject", nullptr, "ZEMWbTestCatalogue", nullptr);
  if (object) {
    void* out = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_ZEMIWbTestJournal, &out)))
      _catJournal = static_cast<ZEMIWbTestJournal*>(out);
    // The journal pointer came from QueryInterface with its own reference, so the object can go.
    object->Release();
  }
  if (!_catJournal) ADD_FAILURE() << "the catalogue test module did not load";
}

CatalogueTest::~CatalogueTest() {
  if (_catJournal) {
    _catJournal->Lines().clear();
    _catJournal->Release();
  }
}

// A file that can't be read gives an empty repository, not a failure.
ZEMSettingRepository CatalogueTest::Stored() {
  ZEMSettingRepository stored;
  std::string text;
  if (SUCCEEDED(ZEMReadFile(ZEMSettingRepository::GetRepositoryPath("FrameConfig"), text))) stored.Parse(text);
  return stored;
}

ZEMWorkbench* CatalogueTest::Catalogue() {
  StartFrame();
  return ZEMWorkbench::GetFirstWorkbench();
}

std::string Levels(ZEMWorkbench* head) {
  std::string text;
  for (ZEMWorkbench* top = head; top; top = top->GetNext()) {
    if (!text.empty()) text += " ";
    text += top->GetName().str() + "(";
    for (ZEMWorkbench* child = top->GetChild(); child; child = child->GetNext()) {
      // A "!" before a name marks a child whose father is not the entry it hangs under, so a wrong
      // link breaks the text comparison.
      if (child->GetFather() != top) text += "!";
      text += child->GetName().str() + (child->GetNext() ? " " : "");
    }
    text += ")";
  }
  return text;
}

std::string NamesOf(const ZEMListPtrZEMWorkbench& list) {
  std::string text;
  for (ZEMWorkbench* entry : list) text += (text.empty() ? "" : " ") + (entry ? entry->GetName().str() : "null");
  return text;
}

// Writes the keys of one record, such as "userWorkName1" for i = 1. The caller writes the count
// "nb" itself, and a null factory leaves that key out.
void StoreUserWorkbench(ZEMSettingRepository& config, int i, const char* name, const char* father,
                        const char16_t* title, const char* factory) {
  const std::string n = std::to_string(i);
  config.WriteSetting(("userWorkName" + n).c_str(), ZEMString(name));
  config.WriteSetting(("userWorkFather" + n).c_str(), ZEMString(father));
  config.WriteSetting(("userWorkTitle" + n).c_str(), ZEMUnicodeString(title));
  if (factory) config.WriteSetting(("userWorkFactory" + n).c_str(), ZEMString(factory));
}
