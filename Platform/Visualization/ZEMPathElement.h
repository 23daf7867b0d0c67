#pragma once
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMIObjectPath.h"
#include "ZEMVisualizationExport.h"

// A path of objects from a top object down to a leaf, each holding a
// reference, with a cursor for walks (InitTo...Element, Next...Element).
// It answers ZEMIObjectPath for itself.
class ExportedByZEMVisualization ZEMPathElement : public virtual ZEMBaseUnknown, public ZEMIObjectPath {
  ZEMDeclareClass;

public:
  ZEMPathElement() = default;
  explicit ZEMPathElement(ZEMBaseUnknown* top);
  // A copy holds the same objects; its cursor starts where the source's is.
  ZEMPathElement(const ZEMPathElement& other);
  ZEMPathElement& operator=(const ZEMPathElement& other);
  ~ZEMPathElement() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetPathElement(ZEMPathElement** path) override;

  int GetSize() const { return static_cast<int>(_objects.size()); }
  // 0-based from the top; null outside the path.
  ZEMBaseUnknown* operator[](int index) const;
  void AddChildElement(ZEMBaseUnknown* object);
  // Puts object above the top.
  void AddFatherElement(ZEMBaseUnknown* object);
  // Removes the occurrence of object nearest the leaf; 1 when removed.
  int RemoveElement(ZEMBaseUnknown* object);
  void Clear();
  // A new path of the same objects (one reference for the caller).
  ZEMPathElement* Clone() const;

  // Same length and, position by position, the same objects (compared
  // through their implementation objects).
  bool operator==(const ZEMPathElement& other) const;
  bool operator!=(const ZEMPathElement& other) const { return !(*this == other); }

  // The cursor: InitToLeafElement/InitToTopElement put it on the leaf/top;
  // NextFatherElement and NextChildElement answer the object under it, then
  // move it up or down, null once past the end.
  void InitToLeafElement() { _cursor = GetSize() - 1; }
  void InitToTopElement() { _cursor = 0; }
  ZEMBaseUnknown* NextFatherElement();
  ZEMBaseUnknown* NextChildElement();

  // The first object from the leaf up answering iid, with a reference for
  // the caller (*out); E_NOINTERFACE when none.
  HRESULT Search(const IID& iid, void** out) const;
  // The first object from the leaf up answering the interface named, with a
  // reference for the caller (*object); E_NOINTERFACE when none does or the
  // name is unknown.
  HRESULT SearchObject(const char* interfaceName, ZEMBaseUnknown** object) const;
  // A new path (one reference for the caller) from the top down to the
  // deepest object answering the interface named; null when none does.
  ZEMPathElement* GetSubPath(const char* interfaceName) const;

  // A byte its users may cache about the path (0xFF: not known); any change
  // of the path sets it back to 0xFF.
  unsigned char GetCachedState() const { return _cachedState; }
  void SetCachedState(unsigned char state) { _cachedState = state; }

  // The depth a viewer opens the path to; -1 opens it whole (0 at start,
  // kept by copies).
  int GetOpenLevel() const { return _openLevel; }
  void SetOpenLevel(int level) { _openLevel = level; }

private:
  // Position of the deepest object answering the interface named, or -1.
  int DeepestAnswering(const char* interfaceName) const;
  std::vector<ZEMHandle<ZEMBaseUnknown>> _objects;
  int _cursor = -1;
  unsigned char _cachedState = 0xFF;
  int _openLevel = 0;
};
