/*
 * Draws a command as a clickable icon in a 3D scene and runs it through its header. Events from
 * the manipulator and the header end in SetIconState, which reads the next state, the icon and the
 * start or stop request from one table. BuildRep loads the images, and MoveReps rebuilds the
 * primitives that show them whenever the position changes. State changes are ignored while the
 * images aren't built.
 */
#include "ZEMVisCmd.h"

#include <algorithm>

#include "ZEM3DCustomRep.h"
#include "ZEM3DImagePixelGP.h"
#include "ZEM3DManipulator.h"
#include "ZEMApplication.h"
#include "ZEMCommandHeader.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMNotification.h"
#include "ZEMManipulator.h"
#include "ZEMPixelImage.h"
#include "ZEMVisLayoutManager.h"

ZEMImplementClass(ZEMVisCmd, Component, ZEMVisDialog, "ApplicationFrame");

namespace {

int UIClass() {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  return application ? application->GetUIClass() : 0;
}

ZEMPixelImage* ReadImage(const ZEMString& fileName) {
  ZEMString path = ZEMGetImagePathName(fileName);
  return path.IsEmpty() ? nullptr : ZEMPixelImage::CreateFromFile(path, 1);
}

// The state table: for each state and action, the new state, the icon and
// what is done to the command (0 nothing, 1 start, 2 stop); state -1 means
// no change.
struct Transition {
  int state;
  int icon;
  int command;
};
constexpr Transition kNone{-1, -1, 0};
// State and action are the indexes, so rows and columns must keep their order. FOCUS takes idle 0
// to 4, START takes 4 to 1 and starts the command, and a second START takes 1 back to 0 and stops
// it. START in state 0 does nothing, so a click counts only after focus.
constexpr Transition kTable[5][8] = {
    // START        STOP          FOCUS        ENDFOCUS     AVAILABLE    UNAVAILABLE   ACTIVATE     DEACTIVATE
    {kNone, kNone, {4, 4, 0}, kNone, kNone, {2, 1, 0}, {1, 2, 0}, kNone},              // 0 idle
    {{0, 0, 2}, {0, 0, 2}, kNone, kNone, kNone, {2, 3, 2}, kNone, {3, 3, 0}},          // 1 active
    {kNone, kNone, kNone, kNone, {0, 0, 0}, kNone, kNone, kNone},                      // 2 unavailable
    {kNone, kNone, kNone, kNone, kNone, {2, 3, 2}, {1, 2, 0}, kNone},                  // 3 suspended
    {{1, 2, 1}, kNone, kNone, {0, 0, 0}, kNone, {2, 1, 0}, {1, 2, 0}, kNone},          // 4 focused
};

}  // namespace

// Without a parent only the representation exists. With a parent but no header the object is
// registered and placed, but gets no images, manipulator or callbacks.
ZEMVisCmd::ZEMVisCmd(ZEMCommandHeader* header, ZEMVisDialog* parent, int declare)
    : ZEMVisDialog(parent), _header(header), _declared(declare) {
  SetName(header ? header->GetID() : ZEMString("ZEMVisCmd"));
  _rep = new ZEM3DCustomRep();
  _visibility = ZEMVisHidden;
  if (!parent) return;
  parent->NewChild(this, declare);
  parent->RequestPosition(&_pixelX, &_pixelY);
  parent->GetOriginFromPixel(_origin, _pixelX, _pixelY, 0);
  if (!header) return;
  BuildRep();
  auto* manipulator = new ZEM3DManipulator(this, ZEMString("CmdTranslate"), _rep, 0);
  _manipulator = manipulator;
  AddAnalyseNotificationCB(manipulator, ZEMManipulator::GetZEMActivate(), ZEMCommandMethodCast(&ZEMVisCmd::ActivateCB),
                           reinterpret_cast<void*>(1));
  // The data pointer tells PreactivateCB which event came: 1 for focus, null for its end.
  AddAnalyseNotificationCB(manipulator, ZEMManipulator::GetZEMPreactivate(),
                           ZEMCommandMethodCast(&ZEMVisCmd::PreactivateCB), reinterpret_cast<void*>(1));
  AddAnalyseNotificationCB(manipulator, ZEMManipulator::GetZEMEndPreactivate(),
                           ZEMCommandMethodCast(&ZEMVisCmd::PreactivateCB), nullptr);
  Subscribe(header, 1);
  Draw();
}

ZEMVisCmd::~ZEMVisCmd() {
  // Goes first because it still uses _rep. After Clean both steps find nothing left to do.
  DestroyRep();
  if (_rep) _rep->Destroy();
  _rep = nullptr;
}

const char* ZEMVisCmd::ActionName(int action) {
  static const char* const names[] = {"ZEMVisSTART",     "ZEMVisSTOP",        "ZEMVisFOCUS",    "ZEMVisENDFOCUS",
                                      "ZEMVisAVAILABLE", "ZEMVisUNAVAILABLE", "ZEMVisACTIVATE", "ZEMVisDEACTIVATE"};
  return action >= 0 && action < 8 ? names[action] : "Pas d'Action";
}

// Both I_OpenK2 and I_Open become I_OpenK3.
ZEMString ZEMVisCmd::K3Name(const ZEMString& iconName) {
  std::string name = iconName.str();
  if (name.size() >= 2 && name.compare(name.size() - 2, 2, "K2") == 0) name.replace(name.size() - 2, 2, "K3");
  else name += "K3";
  return ZEMString(name);
}

void ZEMVisCmd::Subscribe(ZEMCommandHeader* header, int withIcon) {
  AddCallback(header, ZEMCommandHeader::HeaderDeleted(), ZEMSubscriberMethodCast(&ZEMVisCmd::HeaderDeletedCB));
  AddCallback(header, ZEMCommandHeader::Generic(), ZEMSubscriberMethodCast(&ZEMVisCmd::GenericCB));
  AddCallback(header, ZEMCommandHeader::BecomeAvailableEvent(),
              ZEMSubscriberMethodCast(&ZEMVisCmd::BecomeAvailableCB));
  AddCallback(header, ZEMCommandHeader::BecomeUnavailableEvent(),
              ZEMSubscriberMethodCast(&ZEMVisCmd::BecomeUnavailableCB));
  if (withIcon) AddCallback(header, ZEMCommandHeader::SetIconEvent(), ZEMSubscriberMethodCast(&ZEMVisCmd::SetIconCB));
}

void ZEMVisCmd::DropHeader() {
  // The callbacks are removed while the header can still be reached through the link.
  if (ZEMCommandHeader* header = _header.Get()) RemoveSubscriberCallbacks(header);
  _header.Reset();
}

void ZEMVisCmd::RemindHeader(ZEMCommandHeader* header) {
  // Leaving early for the same header avoids dropping and repeating its subscriptions. A new
  // header is subscribed without its icon event, and the images stay as they are.
  if (header == _header.Get()) return;
  DropHeader();
  _header = header;
  if (header) Subscribe(header, 0);
}

void ZEMVisCmd::SetSensitivity(ZEMVisAvailability availability) {
  _sensitivity = availability;
  SetIconState(availability == ZEMVisAvailable ? ZEMVisAVAILABLE : ZEMVisUNAVAILABLE);
}

// The constructor doesn't ask the header whether it is available, so the clone is told here. With
// declare 0, its SetVisibility leaves the layout manager alone.
ZEMVisCmd* ZEMVisCmd::Clone(ZEMVisDialog* parent) {
  ZEMCommandHeader* header = _header.Get();
  auto* clone = new ZEMVisCmd(header, parent, 0);
  if (header && !header->IsAvailable()) clone->SetSensitivity(ZEMVisUnavailable);
  return clone;
}

int ZEMVisCmd::IsInZone(int x, int y) {
  if (!_parent.Get()) return 0;
  // The zone is a square without its border: at scale 1 and _pixelX 100, x from 90 to 110 is
  // inside, while 89 and 111 are not.
  const float h = 11 * GetScale(0);
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  return _pixelX - h < fx && fx < _pixelX + h && _pixelY - h < fy && fy < _pixelY + h ? 1 : 0;
}

ZEMPixelImage* ZEMVisCmd::GetImage(int kind) const { return kind >= 0 && kind < 4 ? _images[kind] : nullptr; }

ZEM3DImagePixelGP* ZEMVisCmd::GetPrimitive(int kind) const { return kind >= 0 && kind < 4 ? _gps[kind] : nullptr; }

void ZEMVisCmd::BuildRep() {
  if (_built) return;
  ZEMCommandHeader* header = _header.Get();
  auto* rep = static_cast<ZEM3DCustomRep*>(_rep);
  _attributes = rep->GetGraphicAttributeSet();
  _attributes.SetColorRGBA(250, 100, 250, 10);
  _attributes.SetTransparentMode(1);
  rep->SetGraphicAttributeSet(_attributes);
  const float scale = GetScale(1);
  const struct {
    int iconKind;
    int slot;
  } kinds[] = {{0, Normal}, {4, Focused}, {2, Pressed}};
  for (const auto& kind : kinds) {
    const ZEMString iconName = header ? header->GetIconName(kind.iconKind) : ZEMString("");
    // The K3 image is tried first, then the icon's own name under UI class 3 or the blank image
    // otherwise. If that fails too, the slot stays null, and the code below tests for it.
    ZEMPixelImage* read = ReadImage(K3Name(iconName) + ".bmp");
    if (!read) read = ReadImage(UIClass() == 3 ? iconName + ".bmp" : ZEMString("I_blankK3.bmp"));
    if (!read) continue;
    _images[kind.slot] = read->CreateZoomedImage(scale, 1);
    read->Release();
    if (kind.slot == Normal) _images[Normal]->GetSize(_width, _height);
  }
  if (ZEMPixelImage* focused = _images[Focused]) {
    // The greyed image is a copy of the focused one, turned to RGB so that a pixel takes three
    // bytes. The first pixel gives the background colour, which is left alone; the other pixels
    // are halved, 201 becoming 100.
    auto* greyed = new ZEMPixelImage(*focused);
    greyed->ChangeFormat(ZEMPixelImageRGB);
    int w = 0, h = 0;
    greyed->GetSize(w, h);
    unsigned char* px = greyed->GetPixelsToModify();
    const std::size_t count = static_cast<std::size_t>(w) * h;
    if (count > 0) {
      const unsigned char bg[3] = {px[0], px[1], px[2]};
      for (std::size_t i = 0; i < count; ++i) {
        unsigned char* p = px + i * 3;
        if (p[0] == bg[0] && p[1] == bg[1] && p[2] == bg[2]) continue;
        for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(p[k] * 0.5);
      }
    }
    _images[Greyed] = greyed;
  }
  _attributes.SetFlags(_attributes.GetFlags() & ~0x30u);
  for (ZEMPixelImage* image : _images)
    if (image) {
      image->ChangeFormat(ZEMPixelImageRGBA);
      image->SetTransparency(0);
    }
  MoveReps();
  _built = 1;
}

ZEM3DImagePixelGP* ZEMVisCmd::PrimitiveOfIcon(int icon) const {
  switch (icon) {
    case 0: return _gps[Normal];
    case 1:
    case 3: return _gps[Greyed];
    case 2: return _gps[Pressed];
    case 4: return _gps[Focused];
    default: return nullptr;
  }
}

void ZEMVisCmd::MoveReps() {
  auto* rep = static_cast<ZEM3DCustomRep*>(_rep);
  if (!rep) return;
  // The representation gives up its primitive before the primitives are destroyed. They are built
  // anew because the position is passed at construction; the images are reused.
  rep->RemoveGP(rep->GetGP(0));
  for (ZEM3DImagePixelGP*& gp : _gps) {
    if (gp) gp->Destroy();
    gp = nullptr;
  }
  const float at[3] = {static_cast<float>(_origin.GetX()), static_cast<float>(_origin.GetY()),
                       static_cast<float>(_origin.GetZ())};
  for (int k = 0; k < 4; ++k)
    if (_images[k]) {
      _gps[k] = new ZEM3DImagePixelGP(at, _images[k], 0, 0);
      _gps[k]->SetAlphaMode(1);
    }
  if (ZEM3DImagePixelGP* shown = PrimitiveOfIcon(_shownIcon)) rep->AddGP(shown, _attributes);
  // The radius is half the larger side, in whole pixels, times the ratio at the origin: 32 by 24
  // gives 16 * r, and a missing normal image gives 15 * r.
  const int m = _images[Normal] ? std::max(_width, _height) : 30;
  const float r = GetPixelFromModelRatio(_origin);
  rep->SetBoundingElement(ZEM3DBoundingSphere(_origin, r * static_cast<float>(m / 2)));
}

void ZEMVisCmd::SetIconState(Action action, int commandToo) {
  if (!_built || action < 0 || action > 7 || _state < 0 || _state > 4) return;
  // Starting or stopping the command may lead to this object being released, yet Draw still has to
  // run at the end.
  ZEMKeepAlive hold(this);
  const Transition t = kTable[_state][action];
  if (t.state >= 0) {
    // The state changes before the header is called, so a notification that arrives during that
    // call meets the new state: after a stop, STOP in state 0 does nothing.
    _state = t.state;
    if (t.icon != _shownIcon) {
      ZEM3DImagePixelGP* before = PrimitiveOfIcon(_shownIcon);
      _shownIcon = t.icon;
      if (auto* rep = static_cast<ZEM3DCustomRep*>(_rep)) {
        ZEM3DImagePixelGP* after = PrimitiveOfIcon(_shownIcon);
        // The representation shows one primitive, so the old one is swapped for the new; if the
        // old icon has none, the one at index 0 is replaced.
        rep->Modify(before ? before : rep->GetGP(0), after, _attributes);
      }
    }
    if (commandToo && t.command == 1) {
      if (ZEMVisDialog* parent = _parent.Get()) parent->DeclareAction(this, ZEMVisSTART);
      if (ZEMCommandHeader* header = _header.Get()) header->StartCommand();
    } else if (commandToo && t.command == 2) {
      if (ZEMVisDialog* parent = _parent.Get()) parent->DeclareAction(this, ZEMVisSTOP);
      if (ZEMCommandHeader* header = _header.Get()) header->StopCommand();
    }
  }
  Draw();
}

void ZEMVisCmd::ActivateCB(ZEMCommand*, ZEMNotification*, void*) { SetIconState(ZEMVisSTART); }

void ZEMVisCmd::PreactivateCB(ZEMCommand*, ZEMNotification*, void* data) {
  SetIconState(data ? ZEMVisFOCUS : ZEMVisENDFOCUS);
}

void ZEMVisCmd::HeaderDeletedCB(const char*, void*, ZEMNotification*, void*, int) { DropHeader(); }

void ZEMVisCmd::GenericCB(const char*, void*, ZEMNotification* notification, void*, int) {
  if (!notification) return;
  // An end the header reports: the command is already over, nothing to stop.
  if (notification->IsAKindOf(ZEMCommandHeader::Cancel()) || notification->IsAKindOf(ZEMCommandHeader::Delete()) ||
      notification->IsAKindOf(ZEMCommandHeader::CommandFailed()))
    SetIconState(ZEMVisSTOP, 0);
  else if (notification->IsAKindOf(ZEMCommandHeader::Activate()))
    SetIconState(ZEMVisACTIVATE);
  else if (notification->IsAKindOf(ZEMCommandHeader::Deactivate()))
    SetIconState(ZEMVisDEACTIVATE);
}

void ZEMVisCmd::BecomeAvailableCB(const char*, void*, ZEMNotification*, void*, int) {
  _sensitivity = ZEMVisAvailable;
  SetIconState(ZEMVisAVAILABLE);
}

void ZEMVisCmd::BecomeUnavailableCB(const char*, void*, ZEMNotification*, void*, int) {
  _sensitivity = ZEMVisUnavailable;
  SetIconState(ZEMVisUNAVAILABLE);
}

void ZEMVisCmd::SetIconCB(const char*, void*, ZEMNotification*, void*, int) {
  // _state and _shownIcon survive the rebuild, so MoveReps shows the new image for the same state.
  DestroyRep();
  BuildRep();
}

int ZEMVisCmd::AnalyseNotification(ZEMCommand*, ZEMNotification*) { return ZEMNotifDontTransmitToFather; }

void ZEMVisCmd::SetVisibility(ZEMVisVisibility visibility) {
  ZEMVisDialog* parent = _parent.Get();
  if (!parent) return;
  // The parent decides, so its answer is stored and not the value asked for.
  _visibility = parent->RequestVisibilityFromChild(visibility, this, _rep);
  if (_declared) ZEMVisLayoutManager::GetVisLayoutManager()->UpdateContext();
}

void ZEMVisCmd::SetPixelPosition(int x, int y) {
  ZEMVisDialog* parent = _parent.Get();
  if (!parent) return;
  parent->GetOriginFromPixel(_origin, x, y, 0);
  _pixelX = x;
  _pixelY = y;
  if (_built) MoveReps();
}

float ZEMVisCmd::GetScale(int mode) {
  ZEMVisDialog* parent = _parent.Get();
  return parent ? parent->GetScale(mode) : 1.0f;
}

void ZEMVisCmd::GetSize(int& width, int& height) {
  width = _width;
  height = _height;
}

void ZEMVisCmd::DestroyRep() {
  // _built guards against a second release and, once cleared, lets BuildRep load again. _rep
  // itself stays for the new images.
  if (!_built) return;
  for (ZEMPixelImage*& image : _images) {
    if (image) image->Release();
    image = nullptr;
  }
  if (auto* rep = static_cast<ZEM3DCustomRep*>(_rep)) rep->RemoveGP(rep->GetGP(0));
  for (ZEM3DImagePixelGP*& gp : _gps) {
    if (gp) gp->Destroy();
    gp = nullptr;
  }
  _built = 0;
}

// The order matters. Hiding needs the parent and _rep, so it comes before RemoveChild and before
// the representation is destroyed. The manipulator was built on _rep and is deleted ahead of it.
// The keep-alive holds the object through these calls until the base class has finished.
void ZEMVisCmd::Clean() {
  if (_cleaned) return;
  ZEMKeepAlive hold(this);
  SetVisibility(ZEMVisHidden);
  DropHeader();
  if (ZEMVisDialog* parent = _parent.Get()) parent->RemoveChild(this, _declared);
  DestroyRep();
  if (ZEM3DManipulator* manipulator = _manipulator.Get()) {
    RemoveAnalyseNotificationCB(manipulator);
    ZEMCommandDeletion(manipulator);
  }
  if (_rep) _rep->Destroy();
  _rep = nullptr;
  ZEMVisDialog::Clean();
}
