#pragma once
#include "ZEMCommand.h"
#include "ZEMMathAxis.h"
#include "ZEMMathPlane.h"
#include "ZEMVisualizationExport.h"

class ZEM3DRep;

// Makes a representation pickable and draggable. It is a child command of
// the command it works for and sends that father the notifications named
// by ZEMManipulator, with itself as sender. A drag moves its position
// within its translation plane. The user's actions are the operations
// below the constructor (the viewer's, a test's).
class ExportedByZEMVisualization ZEM3DManipulator : public ZEMCommand {
  ZEMDeclareClass;

public:
  // style: 0 click, 2 translation (kept as given).
  ZEM3DManipulator(ZEMCommand* father, const ZEMString& name, ZEM3DRep* rep, int style);
  ~ZEM3DManipulator() override;

  ZEM3DRep* GetRep() const { return _rep; }
  int GetStyle() const { return _style; }
  const ZEMMathAxis& GetPosition() const { return _position; }
  void SetPosition(const ZEMMathAxis& position) { _position = position; }
  const ZEMMathPlane& GetTranslationPlane() const { return _plane; }
  void SetTranslationPlane(const ZEMMathPlane& plane) { _plane = plane; }

  void Preactivate();
  void EndPreactivate();
  // The command's own activation stays callable beside the user's click.
  using ZEMCommand::Activate;
  void Activate();
  // A drag: the start, steps that move the position's origin to the point
  // of the translation plane nearest to the point given, and the end.
  void BeginManipulate();
  void Manipulate(const ZEMMathPoint& to);
  void EndManipulate();

private:
  void Send(const char* className);
  ZEM3DRep* _rep;
  int _style;
  ZEMMathAxis _position;
  ZEMMathPlane _plane;
};
