#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMIExecLog.h"
#include "ZEMIExecLogArticle.h"
#include "ZEMSystemExport.h"

// The stand-in execution journal: Write adds a named article and announces
// it. What the articles are told is kept, in order, as "undo <name>" and
// "redo <name>" lines (Operations).
class ExportedByZEMSystem ZEMExecLog : public ZEMEventSubscriber, public ZEMIExecLog {
  ZEMDeclareClass;

public:
  ZEMExecLog();
  ~ZEMExecLog() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Appends an article and sends ZEMLoggingNotification.
  void Write(const std::string& name);
  HRESULT GetLastArticle(ZEMIExecLogArticle** article) override;

  int GetArticleCount() const { return static_cast<int>(_articles.size()); }
  const std::vector<std::string>& Operations() const { return *_operations; }
  void ClearOperations() { _operations->clear(); }

private:
  std::vector<ZEMHandle<ZEMIExecLogArticle>> _articles;
  // Shared with the articles, which may outlive the journal.
  std::shared_ptr<std::vector<std::string>> _operations;
};
