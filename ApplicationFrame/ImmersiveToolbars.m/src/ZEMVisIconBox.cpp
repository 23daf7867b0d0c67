/*
 * Stacks several buttons in one place of a toolbar and shows only the first until the handle image
 * is dragged. The drag runs through BeginManipulateCB, which opens the stack, ManipulateCB, which
 * finds the button under the pointer, and EndManipulateCB, which puts that button first, activates
 * it and closes the stack. They share _hovered, a position starting at 1 with 0 for none, and
 * _savedCursor. Position, scale and visibility come from the parent, so the box needs one to be
 * built and shown.
 */
#include "ZEMVisIconBox.h"

#include <algorithm>

#include "ZEM3DCustomRep.h"
#include "ZEM3DImagePixelGP.h"
#include "ZEM3DManipulator.h"
#include "ZEMKeepAlive.h"
#include "ZEMPixelImage.h"
#include "ZEMVisCmd.h"
#include "ZEMVisLayoutManager.h"
#include "ZEMVisToolbar.h"

ZEMImplementClass(ZEMVisIconBox, Component, ZEMVisDialog, "ApplicationFrame");

ZEMVisIconBox::ZEMVisIconBox(ZEMVisDialog* dialog, const ZEMString& name) : ZEMVisDialog(dialog) {
  SetName(name);
  // The representation and the hidden state must be there before NewChild: a parent already shown
  // calls SetVisibility at once, and takes the representation only from a hidden child.
  _rep = new ZEM3DCustomRep();
  _visibility = ZEMVisHidden;
  if (!dialog) return;
  // Not declared: the contextual menu offers the box's buttons, not the box.
  dialog->NewChild(this, 0);
  // Asked after NewChild, because the parent answers with the slot of its last child.
  dialog->RequestPosition(&_pixelX, &_pixelY);
  dialog->GetOriginFromPixel(_origin, _pixelX, _pixelY, 0);
  BuildRep();
  Draw();
}

ZEMVisIconBox::~ZEMVisIconBox() {
  DestroyRep();
  // DestroyRep returns early for a box that was never built, such as one without a parent, so its
  // representation is destroyed here.
  if (_rep) _rep->Destroy();
  _rep = nullptr;
}

std::vector<ZEMVisDialog*> ZEMVisIconBox::Buttons() {
  std::vector<ZEMVisDialog*> buttons;
  for (const auto& ref : _children)
    if (ZEMVisDialog* button = ref.Get()) buttons.push_back(button);
  return buttons;
}

int ZEMVisIconBox::GetButtonCount() { return static_cast<int>(Buttons().size()); }

// Positions start at 1 and skip buttons that are gone.
ZEMVisDialog* ZEMVisIconBox::GetButton(int position) {
  std::vector<ZEMVisDialog*> buttons = Buttons();
  if (position < 1 || position > static_cast<int>(buttons.size())) return nullptr;
  return buttons[static_cast<std::size_t>(position - 1)];
}

// At scale 1 a toolbar docked on the left gives a step of (22, 0), a free horizontal one (0, 22).
// A parent that is not a toolbar counts as free horizontal.
void ZEMVisIconBox::GetStep(int& dx, int& dy) {
  const int s = static_cast<int>(22 * GetScale(0));
  // Across the toolbar: a vertical one opens to the right, any other downwards.
  auto* toolbar = dynamic_cast<ZEMVisToolbar*>(_parent.Get());
  const ZEMVisToolbarDockState dock = toolbar ? toolbar->GetDockState() : ZEMVisFreeHorizontal;
  const bool vertical = dock == ZEMVisFreeVertical || dock == ZEMVisDockedLeft || dock == ZEMVisDockedRight;
  dx = vertical ? s : 0;
  dy = vertical ? 0 : s;
}

void ZEMVisIconBox::BuildRep() {
  if (_built) return;
  auto* rep = static_cast<ZEM3DCustomRep*>(_rep);
  _attributes = rep->GetGraphicAttributeSet();
  _attributes.SetTransparentMode(1);
  rep->SetGraphicAttributeSet(_attributes);
  _boxImage = ReadZoomedImage("IconBox.bmp");
  // Done before MoveReps, which hands _attributes to the handle's primitive.
  if (_boxImage) _attributes.SetFlags(_attributes.GetFlags() & ~0x30u);
  MakeDragManipulator(ZEMCommandMethodCast(&ZEMVisIconBox::BeginManipulateCB),
                      ZEMCommandMethodCast(&ZEMVisIconBox::ManipulateCB),
                      ZEMCommandMethodCast(&ZEMVisIconBox::EndManipulateCB));
  // Needs both the image and the manipulator, so it comes after them.
  MoveReps();
  _built = 1;
}

// Keeps the drag in the plane through _origin parallel to X and Y. It is needed after each move of
// the box and after each drag, which leaves the manipulator where the pointer ended.
void ZEMVisIconBox::ResetManipulator() {
  ZEM3DManipulator* manipulator = _manipulator.Get();
  if (!manipulator) return;
  manipulator->SetTranslationPlane(ZEMMathPlane(_origin, ZEMMathDirection(1, 0, 0), ZEMMathDirection(0, 1, 0)));
  manipulator->SetPosition(
      ZEMMathAxis({_origin.GetX(), _origin.GetY(), _origin.GetZ()}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
}

void ZEMVisIconBox::MoveReps() {
  if (auto* rep = static_cast<ZEM3DCustomRep*>(_rep)) {
    // The handle's primitive is tied to the old origin, so it is replaced rather than moved; left
    // in place, the images would pile up.
    if (_boxGP) {
      rep->RemoveGP(_boxGP);
      _boxGP->Destroy();
      _boxGP = nullptr;
    }
    if (_boxImage) {
      const float s = GetScale(0);
      _boxGP = AddImageAtOrigin(_boxImage, static_cast<int>(7 * s), static_cast<int>(-12 * s));
      ResetManipulator();
    }
  }
  int dx = 0, dy = 0;
  GetStep(dx, dy);
  int k = 0;
  for (ZEMVisDialog* button : Buttons()) {
    // The first button sits on the box's own position; at a step of (0, 22) the third lies 44
    // pixels below it.
    button->SetPixelPosition(_pixelX + k * dx, _pixelY + k * dy);
    ++k;
  }
}

void ZEMVisIconBox::NewChild(ZEMVisDialog* child, int declare) {
  std::erase_if(_children, [child](const ZEMWeakRef<ZEMVisDialog>& ref) { return !ref.Get() || ref.Get() == child; });
  if (child) _children.emplace_back(child);
  // In a box already shown, the first button to arrive has to appear at once; later ones wait for
  // a drag.
  if (_visibility == ZEMVisShown && _children.size() == 1)
    if (ZEMVisDialog* first = _children.front().Get()) first->SetVisibility(ZEMVisShown);
  if (child && declare) ZEMVisLayoutManager::GetVisLayoutManager()->DeclareCmd(child);
}

void ZEMVisIconBox::RemoveChild(ZEMVisDialog* child, int declare) {
  std::erase_if(_children, [child](const ZEMWeakRef<ZEMVisDialog>& ref) { return !ref.Get() || ref.Get() == child; });
  if (child && declare) ZEMVisLayoutManager::GetVisLayoutManager()->UnDeclareCmd(child);
}

// Gives the slot of the last button, so a button asks after it has been added. Without a parent x
// and y are left as they were.
void ZEMVisIconBox::RequestPosition(int* x, int* y) {
  if (!_parent.Get()) return;
  const int n = GetButtonCount();
  int dx = 0, dy = 0;
  GetStep(dx, dy);
  if (x) *x = _pixelX + (n - 1) * dx;
  if (y) *y = _pixelY + (n - 1) * dy;
}

void ZEMVisIconBox::SetPixelPosition(int x, int y) {
  _pixelX = x;
  _pixelY = y;
  GetOriginFromPixel(_origin, x, y, 0);
  if (_built) MoveReps();
}

void ZEMVisIconBox::SetVisibility(ZEMVisVisibility visibility) {
  // The parent compares with the visibility the box had until now, so the field changes only with
  // the answer. That answer, not the value asked for, goes on to the first button.
  if (ZEMVisDialog* parent = _parent.Get()) _visibility = parent->RequestVisibilityFromChild(visibility, this, _rep);
  // The others show only during a drag.
  if (ZEMVisDialog* first = GetButton(1)) first->SetVisibility(_visibility);
}

ZEMVisVisibility ZEMVisIconBox::RequestVisibilityFromChild(ZEMVisVisibility visibility, ZEMVisDialog* child,
                                                           ZEM3DRep* rep) {
  // The buttons' representations go into the toolbar's viewpoint.
  if (ZEMVisDialog* parent = _parent.Get()) return parent->RequestVisibilityFromChild(visibility, child, rep);
  // Without a parent nothing changes: the child gets its own visibility back.
  return child ? child->GetVisibility() : ZEMVisShown;
}

float ZEMVisIconBox::GetScale(int mode) {
  ZEMVisDialog* parent = _parent.Get();
  return parent ? parent->GetScale(mode) : 1.0f;
}

// The parent's GetScale(0) may call this on its first child, so using GetScale here would loop
// without end. The 22 of an empty box gives a scale of 1.
void ZEMVisIconBox::GetSize(int& width, int& height) {
  if (ZEMVisDialog* first = GetButton(1)) {
    first->GetSize(width, height);
    return;
  }
  width = height = 22;
}

void ZEMVisIconBox::BeginManipulateCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive hold(this);
  std::vector<ZEMVisDialog*> buttons = Buttons();
  for (std::size_t i = 1; i < buttons.size(); ++i) buttons[i]->SetVisibility(ZEMVisShown);
  // The cursor of before the drag, given back at its end.
  _savedCursor = SetCursor(1);
  _hovered = 0;
}

void ZEMVisIconBox::ManipulateCB(ZEMCommand* from, ZEMNotification*, void*) {
  ZEM3DManipulator* manipulator = _manipulator.Get();
  if (!manipulator || from != manipulator) return;
  ZEMKeepAlive hold(this);
  // The manipulator's position serves as the pointer, a model point that the parent converts to
  // pixels.
  const auto& o = manipulator->GetPosition().GetOrigin();
  ZEMMathPoint pointer(o[0], o[1], o[2]);
  int x = 0, y = 0;
  GetPixelFromOrigin(pointer, x, y);
  const float s = GetScale(0);
  // The same 7 and 12 as the handle's offset in MoveReps, with the sign of y reversed. At scale 1,
  // a position of (100, 50) tests the pixel (107, 62).
  const int tx = static_cast<int>(x + 7 * s);
  const int ty = static_cast<int>(y + 12 * s);
  std::vector<ZEMVisDialog*> buttons = Buttons();
  // The button under the pointer (the last one, should zones touch).
  int under = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (auto* button = dynamic_cast<ZEMVisCmd*>(buttons[i]); button && button->IsInZone(tx, ty))
      under = static_cast<int>(i) + 1;
  // The focus passes once from the button left to the one entered, in
  // whichever direction the pointer runs.
  const int before = _hovered;
  if (under != before) {
    auto focus = [&buttons](int index, int on) {
      // Position 0, no button, ends here, as does a position past the end when buttons have gone
      // since the last step.
      if (index < 1 || index > static_cast<int>(buttons.size())) return;
      if (auto* button = dynamic_cast<ZEMVisCmd*>(buttons[static_cast<std::size_t>(index - 1)]))
        button->PreactivateCB(nullptr, nullptr, on ? reinterpret_cast<void*>(1) : nullptr);
    };
    // The button left is told first, so two buttons are not highlighted at once.
    focus(before, 0);
    focus(under, 1);
  }
  _hovered = under;
  Draw();
  SetCursor(1);
}

void ZEMVisIconBox::EndManipulateCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive hold(this);
  if (_hovered >= 1 && _hovered <= static_cast<int>(_children.size())) {
    // Clears dead references, so that positions again match those ManipulateCB counted over live
    // buttons. The list may have become shorter, hence the second test.
    std::erase_if(_children, [](const ZEMWeakRef<ZEMVisDialog>& ref) { return !ref.Get(); });
    if (_hovered <= static_cast<int>(_children.size())) {
      // The two buttons change places and the others keep theirs: releasing on C in A, B, C gives
      // C, B, A. With _hovered at 0 the order stays and no button is activated.
      std::swap(_children[0], _children[static_cast<std::size_t>(_hovered - 1)]);
      if (_built) MoveReps();
      Draw();
      if (auto* first = dynamic_cast<ZEMVisCmd*>(_children[0].Get())) first->ActivateCB(nullptr, nullptr, nullptr);
    }
  }
  // Read again after ActivateCB, which may have changed the list. The first button stays visible
  // and the others close.
  std::vector<ZEMVisDialog*> buttons = Buttons();
  for (std::size_t i = 1; i < buttons.size(); ++i) buttons[i]->SetVisibility(ZEMVisHidden);
  SetCursor(_savedCursor);
  _hovered = 0;
  ResetManipulator();
}

// The callbacks go before the manipulator, and the primitive leaves the representation before it
// is destroyed. _rep is null afterwards, and BuildRep does not create another.
void ZEMVisIconBox::DestroyRep() {
  if (!_built) return;
  if (_boxImage) _boxImage->Release();
  _boxImage = nullptr;
  if (ZEM3DManipulator* manipulator = _manipulator.Get()) {
    RemoveAnalyseNotificationCB(manipulator);
    ZEMCommandDeletion(manipulator);
  }
  _manipulator.Reset();
  if (auto* rep = static_cast<ZEM3DCustomRep*>(_rep); rep && _boxGP) rep->RemoveGP(_boxGP);
  if (_boxGP) _boxGP->Destroy();
  _boxGP = nullptr;
  if (_rep) _rep->Destroy();
  _rep = nullptr;
  _built = 0;
}

void ZEMVisIconBox::Clean() {
  if (_cleaned) return;
  ZEMKeepAlive hold(this);
  // Hiding the box hides its first button, and takes its representation
  // out of the toolbar's viewpoint.
  SetVisibility(ZEMVisHidden);
  // Must come before the base Clean, which drops the parent. The 0 matches the constructor, where
  // the box was added without being declared.
  if (ZEMVisDialog* parent = _parent.Get()) parent->RemoveChild(this, 0);
  DestroyRep();
  if (_rep) _rep->Destroy();
  _rep = nullptr;
  ZEMVisLayoutManager* manager = ZEMVisLayoutManager::GetVisLayoutManager();
  for (ZEMVisDialog* button : Buttons()) {
    // The buttons are cut loose and undeclared but not deleted here.
    button->ParentDestroyed();
    manager->UnDeclareCmd(button);
  }
  _children.clear();
  ZEMVisDialog::Clean();
}
