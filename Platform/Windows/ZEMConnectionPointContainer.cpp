/*
 * Gives a component its connection points and keeps the sinks connected to them.
 * FindConnectionPoint has Build ask the component for its outgoing interfaces once, then searches
 * the points made from the answer. A sink connects to a Point with Advise, which hands out the
 * cookie that Unadvise needs later. EnumConnections copies the current connections into an
 * Enumerator, so a sender can walk them while sinks come and go.
 */
#include "ZEMConnectionPointContainer.h"

#include <utility>

#include "IConnectionPoint.h"
#include "IEnumConnections.h"
#include "ZEMIConnectionPointContainerInit.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementClass(ZEMConnectionPointContainer, DataExtension, ZEMExtension, "Windows");

namespace {

struct Connection {
  ZEMHandle<ZEMBaseUnknown> sink;
  unsigned long cookie;
};

// The connections of a point when it was asked for them.
class Enumerator : public IEnumConnections {
public:
  // The copied handles hold their own references, so a sink disconnected during the walk stays
  // alive until the enumerator goes.
  explicit Enumerator(std::vector<Connection> connections) : _connections(std::move(connections)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<IEnumConnections>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT Next(unsigned long count, CONNECTDATA* connections, unsigned long* fetched) override {
    // Without fetched, the return code must tell the whole result, which works just for a count of
    // 1: S_OK means one entry, S_FALSE none.
    if (!connections || (!fetched && count != 1)) return E_POINTER;
    unsigned long n = 0;
    for (; n < count && _next < _connections.size(); ++n, ++_next) {
      const Connection& c = _connections[_next];
      connections[n].pUnk = c.sink.get();
      // This reference belongs to the caller, who releases pUnk when done with the entry.
      connections[n].pUnk->AddRef();
      connections[n].dwCookie = c.cookie;
    }
    // With 3 connections and a count of 2, the first call fetches 2 and returns S_OK, the second
    // fetches 1 and returns S_FALSE.
    if (fetched) *fetched = n;
    return n == count ? S_OK : S_FALSE;
  }

private:
  std::vector<Connection> _connections;
  std::size_t _next = 0;
};

class Point : public IConnectionPoint {
public:
  explicit Point(const IID& iid) : _iid(iid) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<IConnectionPoint>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetConnectionInterface(IID* iid) override {
    if (!iid) return E_POINTER;
    *iid = _iid;
    return S_OK;
  }
  HRESULT Advise(ZEMBaseUnknown* sink, unsigned long* cookie) override {
    if (!sink || !cookie) return E_POINTER;
    *cookie = ++_lastCookie;
    // A sink that connects twice gets two entries with different cookies, and each needs its own
    // Unadvise. The first cookie of a point is 1.
    _connections.push_back(Connection{ZEMHandle<ZEMBaseUnknown>(sink), *cookie});
    return S_OK;
  }
  HRESULT Unadvise(unsigned long cookie) override {
    for (auto it = _connections.begin(); it != _connections.end(); ++it) {
      if (it->cookie != cookie) continue;
      // The sink may go now and call back into this point.
      Connection gone = std::move(*it);
      _connections.erase(it);
      return S_OK;
    }
    return E_INVALIDARG;
  }
  HRESULT EnumConnections(IEnumConnections** connections) override {
    if (!connections) return E_POINTER;
    *connections = new Enumerator(_connections);
    return S_OK;
  }

private:
  IID _iid;
  std::vector<Connection> _connections;
  unsigned long _lastCookie = 0;
};

}  // namespace

ZEMConnectionPointContainer::ZEMConnectionPointContainer(ZEMBaseUnknown* component) : ZEMExtension(component) {}

ZEMConnectionPointContainer::~ZEMConnectionPointContainer() = default;

int ZEMConnectionPointContainer::Declare(const char* typeName) {
  return ZEMInterfaceDictionary::Register(typeName, IID_IConnectionPointContainer, "IConnectionPointContainer",
                                          &ZEMMakeExtension<ZEMConnectionPointContainer>);
}

HRESULT ZEMConnectionPointContainer::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<IConnectionPointContainer>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

void ZEMConnectionPointContainer::Build() {
  if (_built) return;
  // Set before the component is asked, so a failure below is final: the container stays without
  // points and later calls do not ask again.
  _built = true;
  ZEMBaseUnknown* component = GetComponent();
  if (!component) return;
  ZEMHandle<ZEMIConnectionPointContainerInit> init(component);
  int count = 0;
  if (!init || FAILED(init->GetNumberOfConnectionPoints(&count))) return;
  for (int i = 0; i < count; ++i) {
    GUID iid{};
    // An index whose identifier cannot be read is skipped; the other points are still made.
    if (SUCCEEDED(init->GetConnectionPointIID(i, &iid)))
      _points.push_back(ZEMHandle<IConnectionPoint>::Take(new Point(iid)));
  }
}

HRESULT ZEMConnectionPointContainer::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
  // Cleared first, so the caller sees null when no point matches.
  if (!point) return E_POINTER;
  *point = nullptr;
  Build();
  for (const ZEMHandle<IConnectionPoint>& p : _points) {
    IID pointIid{};
    if (SUCCEEDED(p->GetConnectionInterface(&pointIid)) && pointIid == iid) {
      *point = p.get();
      // The container keeps its own reference in _points; this one is for the caller.
      p->AddRef();
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}
