#pragma once
// The workbench catalogue over the catalogue test module: settings are
// written first, the frame (whose manager lists the deployed workbenches)
// is made when a test asks for the catalogue.
#include <string>
#include <vector>

#include "WbTestSupport.h"
#include "ZEMSettingRepository.h"
#include "ZEMWorkbench.h"

class CatalogueTest : public WorkbenchTest {
protected:
  CatalogueTest();
  ~CatalogueTest() override;

  // The live "FrameConfig", for writing what a test starts from.
  static ZEMSettingRepository& Config() { return *ZEMSettingRepository::GetRepository("FrameConfig"); }
  // "FrameConfig" as a later session reads it: from its file.
  static ZEMSettingRepository Stored();
  // The catalogue, built with the frame made.
  ZEMWorkbench* Catalogue();
  ZEMIWbTestJournal* CatJournal() const { return _catJournal; }

private:
  ZEMIWbTestJournal* _catJournal = nullptr;
};

// "TstCatWsA(TstCatA1 TstCatA2) TstCatWsB() ...": the two levels.
std::string Levels(ZEMWorkbench* head);
std::string NamesOf(const ZEMListPtrZEMWorkbench& list);
// A user workbench record i of "FrameConfig".
void StoreUserWorkbench(ZEMSettingRepository& config, int i, const char* name, const char* father,
                        const char16_t* title, const char* factory = nullptr);
