// The plug-in server's connection: its set-up, the messages a peer sends
// it (presence, open, close) handled in a running frame, and the messages
// modules send to the learning desktop and wait for.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "OrvixTestSupport.h"
#include "ZEMBBCommunicator.h"
#include "ZEMDescriptorWatch.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgConstants.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMICommMsg.h"
#include "ZEMIMessageReceiver.h"
#include "ZEMLocalChannel.h"
#include "ZEMMentorixBB.h"
#include "ZEMSrvPlugInCommunication.h"
#include "ZEMSrvPlugInMessage.h"
#include "ZEMSrvPlugInStream.h"
#include "ZEMTestDocument.h"
#include "ZEMTime.h"

namespace {

// Builds the record argument by argument and wraps it in a stream. The record passes to the stream
// and is not deleted by the tests; the returned stream carries one reference, which the caller
// must release.
ZEMSrvPlugInStream* StreamOf(int type, const std::vector<std::string>& arguments,
                             const char* peer = "MENTORIX_DESKTOP") {
  auto* record = new ZEMSrvPlugInMessage(type);
  for (const std::string& argument : arguments) record->AddArgument(ZEMString(argument));
  return new ZEMSrvPlugInStream(record, ZEMUnicodeString::FromUTF8(peer));
}

// The record a message carries, or null.
ZEMSrvPlugInMessage* RecordOf(ZEMICommMsg* message) {
  // The cast gives null for a null message or for one that is not a plug-in stream, so in both
  // cases the record stays null.
  auto* stream = dynamic_cast<ZEMSrvPlugInStream*>(message);
  ZEMSrvPlugInMessage* record = nullptr;
  if (stream) stream->GetMessage(&record);
  return record;
}

// Flattens a record for comparison: the type as text, then the arguments, which are numbered from
// 1. StreamOf(5, {"1"}) reads back as {"5", "1"}. A null record gives an empty list, which no real
// record can, since its type is put in first.
std::vector<std::string> Words(const ZEMSrvPlugInMessage* record) {
  std::vector<std::string> words;
  if (!record) return words;
  words.push_back(std::to_string(record->GetCommandType()));
  for (int i = 1; i <= record->GetNbArguments(); ++i) words.push_back(record->GetArgument(i).str());
  return words;
}

// A bus application of the test's that records what it is sent and, when
// asked, answers the presence query.
class Peer : public ZEMIMessageReceiver {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIMessageReceiver>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  // With hang set, the call never returns: pause() comes back after a handled signal, hence the
  // loop around it. Otherwise the message is noted before any reply is made, so an unanswered
  // message still shows in received.
  void HandleMessage(ZEMICommMsg* message) override {
    while (hang) ::pause();
    received.push_back(Words(RecordOf(message)));
    addressees.push_back(message->GetAddressee().str());
    // Both conditions are needed: a message sent without the AnswerAwaited flag is recorded but
    // gets no reply, even while answer is true.
    if (answer && (message->GetFlags() & ZEMICommMsg::AnswerAwaited)) {
      ZEMSrvPlugInStream* reply = StreamOf(5, {"1"}, "ZEMIAG7");
      reply->SetMessageAttributes();
      message->SetAnswer(reply);
      // Gives up the reference that came from StreamOf, so reply must not be used past this point.
      reply->Release();
    }
  }
  std::vector<std::vector<std::string>> received;
  std::vector<std::string> addressees;
  // Cleared by a test that wants the message delivered but the sender's wait to fail.
  bool answer = true;
  bool hang = false;
};

class PlugInTest : public OrvixTest {
protected:
  // The connection is shared by the whole process, so it is reset here and again in the
  // destructor, to keep one test's connection out of the next. TMPDIR points into _tmp, which
  // therefore has to be built first.
  PlugInTest() : _tmpEnv("TMPDIR", _tmp.path()) { ZEMSrvPlugInCommunication::ResetForTests(); }
  // The connection is reset while the peers still exist; only then are they released. _sender
  // needs no release of its own, because Send puts it in _peers too.
  ~PlugInTest() override {
    ZEMSrvPlugInCommunication::ResetForTests();
    for (auto& [communicator, peer] : _peers) {
      communicator->Release();
      peer->Release();
    }
  }

  // The test's own application name on the bus.
  Peer* Declare(const char* application) {
    // Each application gets its own communicator, so two declared peers are separate parties on
    // the bus. The peer receives only messages of class ZEMSrvPlugInStream that are addressed to
    // this application. _peers keeps both references until the destructor.
    ZEMBBCommunicator* communicator = ZEMGetBackboneConnection(ZEMGetDefaultBus(), 0);
    auto* peer = new Peer;
    EXPECT_EQ(communicator->DeclareApplication(application), S_OK);
    EXPECT_EQ(communicator->AssociateReceiver(application, "ZEMSrvPlugInStream", peer), S_OK);
    _peers.emplace_back(communicator, peer);
    return peer;
  }
  ZEMBBCommunicator* Sender() { return _peers.empty() ? nullptr : _peers.front().first; }

  // EXPECT does not stop the test, so a failed set-up comes back as null and callers assert on the
  // pointer before using it.
  static ZEMSrvPlugInCommunication* Connection() {
    ZEMSrvPlugInCommunication* connection = nullptr;
    EXPECT_EQ(ZEMSrvPlugInCommunication::GetConnection(&connection), S_OK);
    return connection;
  }

  // What the server answers to a message sent to "ZEMIAG7" (its words, or
  // empty when it answers nothing).
  std::vector<std::string> Send(int type, const std::vector<std::string>& arguments) {
    // The sending communicator is made at the first Send and reused afterwards. The Peer beside it
    // is associated with no application; it is there so that the entry fits the release loops,
    // which release both halves of a pair.
    if (!_sender) {
      _sender = ZEMGetBackboneConnection(ZEMGetDefaultBus(), 0);
      _peers.emplace_back(_sender, new Peer);
    }
    ZEMSrvPlugInStream* stream = StreamOf(type, arguments, "ZEMIAG7");
    // Set before sending, since the answer is waited for below.
    stream->SetFlags(ZEMICommMsg::AnswerAwaited);
    std::vector<std::string> words;
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      EXPECT_EQ(_sender->SendRequest(stream, "ZEMIAG7"), S_OK);
      ZEMICommMsg* answer = nullptr;
      // A failed wait, a wait that yields no answer and an answer without a record all leave words
      // empty. A test that expects {} accepts any of the three.
      if (SUCCEEDED(_sender->WaitForAnswer(stream, 0, &answer)) && answer) {
        words = Words(RecordOf(answer));
        answer->Release();
      }
    });
    stream->Release();
    // Lets the event loop settle before returning, so that a test can count documents directly
    // after Send.
    ZEMEventLoop::Get().RunUntilIdle(200);
    return words;
  }

  void StartFrame() {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  // Counts editors, taking a missing list as zero. The list returned is the caller's and is
  // deleted here; the editors in it are not.
  static int Documents() {
    ZEMListPtrZEMFrmEditor* editors = ZEMFrmContext::GetActiveEditorList();
    const int count = editors ? editors->Size() : 0;
    delete editors;
    return count;
  }
  // A saved product document of the test, opened.
  std::string OpenedDocument(const std::string& name) {
    // The full path is returned because tests compare it with a document's StorageName, while a
    // close message names only the file.
    const std::string path = _tmp / name;
    ZEMWriteTestDocument(path);
    Exec("FileOpen", path);
    return path;
  }

  // Declared before _tmpEnv on purpose: members are built in this order and destroyed in reverse,
  // so TMPDIR is put back before the directory object goes.
  ZEMScopedTempDir _tmp{"zem-plugin"};
  ZEMScopedEnv _tmpEnv;
  // Owns one reference to each half of every pair. Whoever releases them early must also clear the
  // list, or the destructor releases them a second time.
  std::vector<std::pair<ZEMBBCommunicator*, Peer*>> _peers;
  // Borrowed: the reference belongs to the entry in _peers.
  ZEMBBCommunicator* _sender = nullptr;
};

TEST_F(PlugInTest, TheConnectionIsSetUpOnceAndTriedAgainAfterAFailure) {
  ZEMBBCommunicatorFactory::RefuseConnections(true);
  // Starts as a non-null value that is never dereferenced, so the check below proves that a failed
  // call writes null.
  ZEMSrvPlugInCommunication* connection = reinterpret_cast<ZEMSrvPlugInCommunication*>(1);
  EXPECT_EQ(ZEMSrvPlugInCommunication::GetConnection(&connection), E_FAIL);
  EXPECT_EQ(connection, nullptr);
  // The connect command does not mind.
  ZEMBaseUnknown* command = ZEMCreateExternalObject("ZEMMentorixBB", nullptr, "ZEMApplicationFrame", nullptr);
  ASSERT_NE(command, nullptr);
  ZEMEventLoop::Get().RunUntilIdle();  // it ends itself
  ZEMBBCommunicatorFactory::RefuseConnections(false);

  // Another process's application of that name: the association fails.
  Declare("ZEMIAG7");
  EXPECT_EQ(ZEMSrvPlugInCommunication::GetConnection(&connection), E_FAIL);
  // Releases the rival holder of the name, so that the next attempt can succeed, and empties the
  // list to keep the destructor away from these pointers.
  for (auto& [communicator, peer] : _peers) {
    communicator->Release();
    peer->Release();
  }
  _peers.clear();

  ZEMSrvPlugInCommunication* first = Connection();
  ASSERT_NE(first, nullptr);
  // The same pointer comes back, so a successful set-up is kept, whereas the two failures before
  // it were not.
  EXPECT_EQ(Connection(), first);
  EXPECT_EQ(first->Disconnect(), S_OK);
}

TEST_F(PlugInTest, MessagesAreHandledByTypeAndArgumentCount) {
  ZEMSrvPlugInCommunication* connection = Connection();
  ASSERT_NE(connection, nullptr);
  // In the answers, type 5 is a reply whose first argument is "1" for success or "0" for a refusal
  // followed by its reason. An open needs exactly two arguments and a close exactly one. With the
  // right count but no running frame, nothing is answered.
  const struct {
    const char* label;
    int type;
    std::vector<std::string> arguments;
    std::vector<std::string> answer;
  } cases[] = {
      {"presence", 1, {}, {"5", "1"}},
      {"presence with arguments", 1, {"x", "y"}, {"5", "1"}},
      {"open, one argument", 3, {"a"}, {"5", "0", "invalid number of arguments"}},
      {"open, three", 3, {"a", "SINGLE", "c"}, {"5", "0", "invalid number of arguments"}},
      {"open without a frame", 3, {"a", "SINGLE"}, {}},
      {"close, none", 4, {}, {"5", "0", "invalid number of arguments"}},
      {"close, two", 4, {"a", "b"}, {"5", "0", "invalid number of arguments"}},
      {"close without a frame", 4, {"a"}, {}},
      {"an answer", 5, {"1"}, {}},
      {"another type", 9, {"x"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Send(c.type, c.arguments), c.answer) << c.label;
    // GetLastMsg hands the record over: the caller deletes it and a second call gives null.
    // Refused and unanswered messages are kept as well, so each case must find its own message
    // here, not one left by the case before.
    ZEMSrvPlugInMessage* last = connection->GetLastMsg();
    std::vector<std::string> expected{std::to_string(c.type)};
    expected.insert(expected.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(Words(last), expected) << c.label << ": the last message";
    delete last;
    EXPECT_EQ(connection->GetLastMsg(), nullptr) << "taken";
  }
  EXPECT_EQ(connection->Execute(nullptr), E_FAIL);
  // A message without the stream interface, and a stream without a record.
  auto* plain = new ZEMBBMessage;
  EXPECT_EQ(connection->Execute(plain), E_NOINTERFACE);
  plain->Release();
  // An empty stream does offer the stream interface, so it is accepted with S_OK although there is
  // no record to act on.
  auto* empty = new ZEMSrvPlugInStream;
  EXPECT_EQ(connection->Execute(empty), S_OK);
  empty->Release();
}

TEST_F(PlugInTest, SendsGoToTheirAddresseesAndWaitWithinTheBound) {
  ZEMSrvPlugInCommunication* connection = Connection();
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->SendAndWait(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(connection->SendMessageW(nullptr, 1), E_FAIL);
  // Both applications are declared up front, so a message sent to the wrong one would show up in
  // its received list.
  Peer* desktop = Declare("MENTORIX_DESKTOP");
  Peer* other = Declare("OTHER_PEER");

  ZEMSrvPlugInStream* stream = StreamOf(1, {}, "OTHER_PEER");
  ZEMICommMsg* answer = nullptr;
  ASSERT_EQ(connection->SendAndWait(stream, &answer), S_OK);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(Words(RecordOf(answer)), (std::vector<std::string>{"5", "1"}));
  answer->Release();
  EXPECT_EQ(other->received.size(), 1u) << "SendAndWait addresses the stream's peer";
  EXPECT_TRUE(desktop->received.empty());

  // SendMessageW goes to the desktop whatever the peer; the answer is
  // handled as a received message.
  EXPECT_EQ(connection->SendMessageW(stream, 1), S_OK);
  // The stream names OTHER_PEER as its peer, yet the desktop receives it: SendMessageW sets the
  // addressee itself.
  EXPECT_EQ(desktop->received, (std::vector<std::vector<std::string>>{{"1"}}));
  EXPECT_EQ(desktop->addressees, std::vector<std::string>{"MENTORIX_DESKTOP"});
  ZEMSrvPlugInMessage* last = connection->GetLastMsg();
  EXPECT_EQ(Words(last), (std::vector<std::string>{"5", "1"}));
  delete last;
  // With 0 as second argument the message is still delivered. The count below is 2 because
  // received also holds the earlier send.
  EXPECT_EQ(connection->SendMessageW(stream, 0), S_OK);
  EXPECT_EQ(desktop->received.size(), 2u);

  // No answer: the wait fails.
  desktop->answer = false;
  EXPECT_EQ(connection->SendMessageW(stream, 1), E_FAIL);
  stream->Release();

  // After the connection is closed nothing is sent.
  EXPECT_EQ(connection->Disconnect(), S_OK);
  ZEMSrvPlugInStream* late = StreamOf(1, {});
  EXPECT_EQ(connection->SendMessageW(late, 0), E_FAIL);
  late->Release();
}

// The desktop runs in a child process because its handler blocks for good; in this process it
// would stop the test along with it.
TEST_F(PlugInTest, ADesktopThatNeverAnswersMakesTheWaitFailAtTheUsersBound) {
  ZEMScopedEnv bound("ZEMPlugInAnswerTimeout", "200");
  EXPECT_EQ(ZEMSrvPlugInCommunication::GetAnswerTimeout(), 200);
  ZEMSrvPlugInCommunication* connection = Connection();
  ASSERT_NE(connection, nullptr);
  // The pipe holds the parent back until the child has declared its application and receiver.
  // Sending earlier could fail simply because nobody has that name, and the timeout would go
  // untested.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t desktop = ::fork();
  if (desktop == 0) {
    // Takes the message and never comes back from it.
    ZEMBBCommunicator* communicator = ZEMGetBackboneConnection(ZEMGetDefaultBus(), 0);
    auto* silent = new Peer;
    // Set before the receiver is associated, so that even the first message hangs. After that only
    // the SIGKILL below ends the child.
    silent->hang = true;
    communicator->DeclareApplication("MENTORIX_DESKTOP");
    communicator->AssociateReceiver("MENTORIX_DESKTOP", "ZEMSrvPlugInStream", silent);
    const char go = 1;
    // _exit leaves the child without running the destructors and exit handlers it copied from the
    // test process.
    if (::write(ready[1], &go, 1) != 1) ::_exit(2);
    for (;;) ZEMDescriptorWatch::Poll(-1);
  }
  char go = 0;
  ASSERT_EQ(::read(ready[0], &go, 1), 1);
  ZEMSrvPlugInStream* stream = StreamOf(1, {});
  EXPECT_EQ(connection->SendMessageW(stream, 1), E_FAIL);
  stream->Release();
  ::kill(desktop, SIGKILL);
  ::waitpid(desktop, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(PlugInTest, ThePeerOpensAndClosesDocumentsOfTheRunningFrame) {
  StartFrame();
  Exec("ZEMMentorixBB");
  ASSERT_NE(Connection(), nullptr);
  EXPECT_EQ(Send(1, {}), (std::vector<std::string>{"5", "1"}));
  // The frame may open documents of its own at start, so later counts are taken relative to this
  // one.
  const int atStart = Documents();
  OpenedDocument("one.orvix");
  OpenedDocument("two.orvix");
  ASSERT_EQ(Documents(), atStart + 2);

  // Written in lower case, the mode closes nothing.
  const std::string third = _tmp / "three.orvix";
  ZEMWriteTestDocument(third);
  // Two arguments satisfy the count check, so the document opens. Only the exact word "SINGLE"
  // makes the others close, hence one more document and none fewer.
  Send(3, {third, "single"});
  EXPECT_EQ(Documents(), atStart + 3);
  Send(4, {"nothing.orvix"});
  EXPECT_EQ(Documents(), atStart + 3);
  // The bare file name is enough to find the document, although it was opened by its full path.
  Send(4, {"two.orvix"});
  EXPECT_EQ(Documents(), atStart + 2);
  EXPECT_EQ(WindowTitles().size(), static_cast<std::size_t>(atStart + 2));

  // "SINGLE": every open document closes first, a modified one asking.
  ZEMFrmEditor::GetCurrentEditor()->GetDocument()->SetModificationTimer(ZEMTime());
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  // Queued before the message goes out, because the question comes up while Send is running.
  // Answering No closes the document without saving it.
  ZEMDialogDriver::QueueMessageBoxAnswer(ZEMDlgAnswerNo);
  const std::string last = _tmp / "last.orvix";
  ZEMWriteTestDocument(last);
  Send(3, {last, "SINGLE"});
  // All atStart + 2 documents have closed and one has opened, so this count is absolute.
  EXPECT_EQ(Documents(), 1);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor()->GetDocument()->StorageName().ToUTF8(), last);
  ASSERT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), 1u);
  EXPECT_NE(ZEMInteractiveApplication::GetMessageBoxRecords()[0].text.ToUTF8().find("Save changes"), std::string::npos);
}

TEST_F(PlugInTest, ADocumentItsUserKeepsStaysAndTheOpenGoesOn) {
  StartFrame();
  Exec("ZEMMentorixBB");
  const std::string kept = OpenedDocument("kept.orvix");
  const int before = Documents();
  // Only this document is modified, so the single queued Cancel is meant for its question. Cancel
  // keeps the document open but does not stop the open that follows.
  ZEMFrmEditor::GetCurrentEditor()->GetDocument()->SetModificationTimer(ZEMTime());
  ZEMDialogDriver::QueueMessageBoxAnswer(ZEMDlgAnswerCancel);
  const std::string next = _tmp / "next.orvix";
  ZEMWriteTestDocument(next);
  Send(3, {next, "SINGLE"});
  // The untouched ones closed, the kept one stays, the new one opened.
  EXPECT_EQ(Documents(), 2) << before;
  std::vector<std::string> names;
  ZEMListPtrZEMFrmEditor* editors = ZEMFrmContext::GetActiveEditorList();
  // The list counts from 1. The comparison below also fixes the order: the kept document comes
  // before the new one.
  for (int i = 1; editors && i <= editors->Size(); ++i) names.push_back((*editors)[i]->GetDocument()->StorageName().ToUTF8());
  delete editors;
  EXPECT_EQ(names, (std::vector<std::string>{kept, next}));
}

TEST_F(PlugInTest, OfTwoDocumentsOfOneNameOnlyTheFirstCloses) {
  StartFrame();
  Exec("ZEMMentorixBB");
  // A second directory is needed for two files of the same name to exist side by side.
  ZEMScopedTempDir other{"zem-plugin-b"};
  const std::string first = OpenedDocument("same.orvix");
  const std::string second = other / "same.orvix";
  ZEMWriteTestDocument(second);
  Exec("FileOpen", second);
  const int before = Documents();
  Send(4, {"same.orvix"});
  EXPECT_EQ(Documents(), before - 1);
  ZEMListPtrZEMFrmEditor* editors = ZEMFrmContext::GetActiveEditorList();
  // The start values suit a search: one match turns secondStays true, and one match turns
  // firstGone false. Were the list missing, secondStays would stay false and the test would fail.
  bool secondStays = false, firstGone = true;
  for (int i = 1; editors && i <= editors->Size(); ++i) {
    const std::string name = (*editors)[i]->GetDocument()->StorageName().ToUTF8();
    secondStays |= name == second;
    firstGone &= name != first;
  }
  delete editors;
  EXPECT_TRUE(secondStays);
  EXPECT_TRUE(firstGone);
}

}  // namespace
