#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMSysWeakRef.h"
#include "ZEMVisDialog.h"

class ZEM3DImagePixelGP;
class ZEMCommandHeader;
class ZEMNotification;
class ZEMPixelImage;

// A button of an immersive toolbar bound to one command header: it shows
// the header's icons ("<icon name>K3.bmp", found by ZEMGetImagePathName)
// at a model point of its container's viewpoint, follows the header's
// availability and the life of its command, and starts or stops that
// command when clicked (from the focused state a click starts it, while it
// runs a click stops it). The header is followed through a weak reference.
//
// States: 0 idle, 1 active (the command runs), 2 unavailable, 3 suspended,
// 4 focused (the pointer is over it). Shown icon: 0 normal, 1 and 3
// greyed, 2 pressed, 4 focused.
class ExportedByZEMApplicationFrame ZEMVisCmd : public ZEMVisDialog {
  ZEMDeclareClass;

public:
  using Action = ZEMVisCmdAction;

  // header may be null (the button then shows nothing and cannot be
  // clicked); declare 1 declares the button to the layout manager.
  ZEMVisCmd(ZEMCommandHeader* header, ZEMVisDialog* parent, int declare);
  ~ZEMVisCmd() override;

  // "ZEMVisSTART" ... "ZEMVisDEACTIVATE"; "Pas d'Action" for any other value.
  static const char* ActionName(int action);
  // The file name of an icon: a final "K2" becomes "K3", else "K3" is added.
  static ZEMString K3Name(const ZEMString& iconName);

  // Binds the button to a header again (the images are kept).
  void RemindHeader(ZEMCommandHeader* header);
  ZEMCommandHeader* GetHeader() const { return _header.Get(); }
  void SetSensitivity(ZEMVisAvailability availability);
  // The availability last given (SetSensitivity or the header's events).
  ZEMVisAvailability GetSensitivity() const { return _sensitivity; }
  // A new button on the same header in parent, not declared; unavailable
  // from the start when the header is.
  ZEMVisCmd* Clone(ZEMVisDialog* parent);
  // 1 when the pixel lies strictly inside the button's square.
  int IsInZone(int x, int y);

  int GetState() const { return _state; }
  int GetShownIcon() const { return _shownIcon; }
  // 0 normal, 1 pressed, 2 focused, 3 greyed; null when missing.
  ZEMPixelImage* GetImage(int kind) const;
  ZEM3DImagePixelGP* GetPrimitive(int kind) const;
  int IsBuilt() const { return _built; }

  // Manipulator callbacks (an icon box calls them with null arguments).
  void ActivateCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void PreactivateCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // Header callbacks.
  void HeaderDeletedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void GenericCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void BecomeAvailableCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void BecomeUnavailableCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void SetIconCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override;
  void Clean() override;
  void SetPixelPosition(int x, int y) override;
  void SetVisibility(ZEMVisVisibility visibility) override;
  float GetScale(int mode) override;
  void GetSize(int& width, int& height) override;

private:
  enum { Normal = 0, Pressed = 1, Focused = 2, Greyed = 3 };
  void BuildRep();
  void DestroyRep();
  void MoveReps();
  // commandToo 0: an end the header reported; state and icon only.
  void SetIconState(Action action, int commandToo = 1);
  void Subscribe(ZEMCommandHeader* header, int withIcon);
  void DropHeader();
  ZEM3DImagePixelGP* PrimitiveOfIcon(int icon) const;

  ZEMWeakRef<ZEMCommandHeader> _header;
  int _declared;
  int _shownIcon = 0;
  int _state = 0;
  ZEM3DImagePixelGP* _gps[4] = {nullptr, nullptr, nullptr, nullptr};
  ZEMPixelImage* _images[4] = {nullptr, nullptr, nullptr, nullptr};
  int _width = 0;
  int _height = 0;
  int _built = 0;
  ZEMVisAvailability _sensitivity = ZEMVisAvailable;
};
