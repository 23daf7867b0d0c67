#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmState.h"
#include "ZEMIndexedList.h"
#include "ZEMList.h"
#include "ZEMString.h"

class ZEMCommandHeader;

// What a header shares with its clones: the command it starts (library,
// class or CLSID name), the argument and state it was declared with, and
// whether it may be repeated or shown. It lives as long as one of its
// headers does.
class ExportedByZEMApplicationFrame l_ZEMCmdHeader {
public:
  // ownArgument: the pointer argument is the declaring header's own
  // argument text, so that each clone points at its own copy instead.
  l_ZEMCmdHeader(const ZEMString& library, const ZEMString& className, const ZEMString& argument, void* ptrArgument,
                 bool ownArgument, ZEMFrmState initialState);
  virtual ~l_ZEMCmdHeader();
  l_ZEMCmdHeader(const l_ZEMCmdHeader&) = delete;
  l_ZEMCmdHeader& operator=(const l_ZEMCmdHeader&) = delete;

  void AddHeader(ZEMCommandHeader* header);
  // Answers how many headers remain.
  int RemoveHeader(ZEMCommandHeader* header);
  const ZEMListPtrT<ZEMCommandHeader>& GetHeaders() const { return _headers.List(); }

  const ZEMString& GetName() const { return _library; }
  void SetName(const ZEMString& library) { _library = library; }
  const ZEMString& GetClass() const { return _class; }
  const ZEMString& GetClsidName() const { return _clsidName; }
  void SetClsidName(const ZEMString& name) { _clsidName = name; }
  const ZEMString& GetArgument() const { return _argument; }
  ZEMFrmState GetInitialState() const { return _initialState; }
  void* GetPtrArgument() const { return _ptrArgument; }
  bool IsOwnArgument() const { return _ownArgument; }

  int GetRepeatability() const { return _repeatability; }
  void SetRepeatability(int value) { _repeatability = value; }
  int GetVisibility() const { return _visibility; }
  void SetVisibility(int value) { _visibility = value; }

private:
  ZEMIndexedListPtrT<ZEMCommandHeader> _headers;
  ZEMString _library;
  ZEMString _class;
  ZEMString _clsidName;
  ZEMString _argument;
  ZEMFrmState _initialState;
  void* _ptrArgument;
  bool _ownArgument;
  int _repeatability = 1;
  int _visibility = 1;
};
