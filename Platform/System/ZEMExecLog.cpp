/*
 * Keeps a journal of named articles whose Undo and Redo each do nothing but append a line to a
 * list of strings. The journal and its articles hold that list through one shared pointer, so what
 * an article pushes shows up in the journal's Operations. Write stores the article before it
 * dispatches the notification, so a subscriber calling GetLastArticle from its callback gets the
 * new one.
 */
#include "ZEMExecLog.h"

#include "ZEMCallbackManager.h"
#include "ZEMLoggingNotification.h"

ZEMImplementClass(ZEMExecLog, Component, ZEMEventSubscriber, System);

namespace {

class ZEMExecLogArticle : public ZEMIExecLogArticle {
public:
  ZEMExecLogArticle(std::string name, std::shared_ptr<std::vector<std::string>> operations)
      : _name(std::move(name)), _operations(std::move(operations)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIExecLogArticle>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT Undo() override {
    _operations->push_back("undo " + _name);
    return S_OK;
  }
  HRESULT Redo() override {
    _operations->push_back("redo " + _name);
    return S_OK;
  }

private:
  std::string _name;
  std::shared_ptr<std::vector<std::string>> _operations;
};

}  // namespace

ZEMExecLog::ZEMExecLog() : _operations(std::make_shared<std::vector<std::string>>()) {}

ZEMExecLog::~ZEMExecLog() = default;

HRESULT ZEMExecLog::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIExecLog>(this, iid, out)) return S_OK;
  return ZEMEventSubscriber::QueryInterface(iid, out);
}

void ZEMExecLog::Write(const std::string& name) {
  _articles.push_back(ZEMHandle<ZEMIExecLogArticle>::Take(new ZEMExecLogArticle(name, _operations)));
  ZEMLoggingNotification notification;
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(nullptr, &notification);
}

// The caller receives its own reference and must Release it. An empty journal answers E_FAIL with
// *article set to null.
HRESULT ZEMExecLog::GetLastArticle(ZEMIExecLogArticle** article) {
  if (!article) return E_POINTER;
  *article = nullptr;
  if (_articles.empty()) return E_FAIL;
  *article = _articles.back().get();
  (*article)->AddRef();
  return S_OK;
}
