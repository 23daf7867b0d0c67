/*
 * Turns actions on a manipulator into notifications to its father command. Each action takes a
 * class name from ZEMManipulator and hands it to Send, which finds the class and sends the
 * notification. Manipulate updates the position before it sends, so the father can read the new
 * one while handling it.
 */
#include "ZEM3DManipulator.h"

#include "ZEMManipulator.h"
#include "ZEMMetaClass.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEM3DManipulator, Component, ZEMCommand, Visualization);

ZEM3DManipulator::ZEM3DManipulator(ZEMCommand* father, const ZEMString& name, ZEM3DRep* rep, int style)
    : ZEMCommand(father, name), _rep(rep), _style(style) {}

ZEM3DManipulator::~ZEM3DManipulator() = default;

void ZEM3DManipulator::Send(const char* className) {
  ZEMCommand* father = GetFather();
  // Checked before the allocation, so without a father no notification is made.
  if (!father) return;
  // This mode leaves the deletion to the dispatch, so there is no delete here.
  auto* notification = new ZEMNotification(ZEMMetaClass::Find(className), ZEMNotification::DeleteAfterDispatch);
  SendNotification(father, notification);
}

void ZEM3DManipulator::Preactivate() { Send(ZEMManipulator::GetZEMPreactivate()); }
void ZEM3DManipulator::EndPreactivate() { Send(ZEMManipulator::GetZEMEndPreactivate()); }
void ZEM3DManipulator::Activate() { Send(ZEMManipulator::GetZEMActivate()); }
void ZEM3DManipulator::BeginManipulate() { Send(ZEMManipulator::GetZEMBeginManipulate()); }
void ZEM3DManipulator::EndManipulate() { Send(ZEMManipulator::GetZEMEndManipulate()); }

void ZEM3DManipulator::Manipulate(const ZEMMathPoint& to) {
  const ZEMMathPoint& o = _plane.GetOrigin();
  const ZEMMathDirection n = _plane.GetNormal();
  const double nn = n * n;
  ZEMMathPoint p = to;
  // Drops the part of the move along the normal. Dividing by nn allows a normal of any length:
  // with the origin (0, 0, 0) and n = (0, 0, 2), the point (1, 2, 3) gives a factor of -1.5 and
  // lands on (1, 2, 0).
  if (nn > 0.0) p = to + (-((to - o) * n) / nn) * n;
  const auto& a = _position;
  // Only the origin moves; the three directions are carried over.
  _position = ZEMMathAxis({p.GetX(), p.GetY(), p.GetZ()}, a.GetFirstDirection(), a.GetSecondDirection(),
                          a.GetThirdDirection());
  Send(ZEMManipulator::GetZEMManipulate());
}
