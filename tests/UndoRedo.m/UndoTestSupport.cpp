#include "UndoTestSupport.h"

#include "ZEMDiaNoEngine.h"
#include "ZEMUndoRedoEngine.h"

HRESULT Spy::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
  return ZEMIUndoTransaction::QueryInterface(iid, out);
}

void Spy::Log(const char* call, int local) { log->push_back(name + " " + call + " " + std::to_string(local)); }

int Spy::NewTransaction() {
  int answer = ++last;
  if (!answers.empty()) {
    answer = answers.front();
    answers.erase(answers.begin());
  }
  Log("New", answer);
  return answer;
}

int Spy::IsEmptyTransaction(int local) {
  Log("IsEmpty", local);
  sawLocalTest = ZEMDiaNoEngine::_EmptyLocalTrans && ZEMUndoRedoEngine::_EmptyLocalTrans ? 1 : 0;
  return empty;
}

ZEMListValZEMBaseUnknown_var Participants(std::initializer_list<ZEMBaseUnknown*> participants) {
  ZEMListValZEMBaseUnknown_var list;
  for (ZEMBaseUnknown* participant : participants) list.Append(ZEMBaseUnknown_var(participant));
  return list;
}
