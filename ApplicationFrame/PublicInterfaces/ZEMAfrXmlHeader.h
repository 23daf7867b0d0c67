#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMWinTypes.h"

// A header described in XML by another module, made through the class
// object that ZEMDllGetClassObject hands out. The module initialises it
// (Init or Initialize) and names its resource file, searched before those
// of the command header. Its four life hooks go to the module's
// ZEMIAfrXmlHeaderBehavior on the header, when there is one.
//
// Life: Init takes one reference on the header itself, so that the header
// stays when its creator lets it go; that reference is the one the header
// list it registered in holds, and it goes when the frame releases its
// header lists at the end.
class ExportedByZEMApplicationFrame ZEMAfrXmlHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  // {8CFBEE4F-E45F-0000-0280-020F32000000}
  static const CLSID& GetClassIdentifier();

  ZEMAfrXmlHeader();
  ~ZEMAfrXmlHeader() override;

  ZEMCommandHeader* Clone() override;
  // Index 0: the file set by SetResourceFile; then the command header's.
  ZEMString GetResourceFile(int index) override;
  int LogicalBirth() override;
  int LogicalDeath() override;
  void Init(const ZEMString& identifier, const ZEMString& library, const ZEMString& className) override;
  virtual void SetResourceFile(const ZEMString& file);

protected:
  // For Clone: what the command header copies; no resource file.
  explicit ZEMAfrXmlHeader(ZEMCommandHeader* source);
  void DoShow() override;
  void DoHide() override;

private:
  ZEMString _resourceFile;
};
