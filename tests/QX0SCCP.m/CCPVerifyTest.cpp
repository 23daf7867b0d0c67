// The checks of the selected objects before a cut or a copy: their own
// tests, document protection and rights, and the reasons they give.
#include "CCPTestSupport.h"
#include "ZEMCheck.h"

namespace {

// Checks how an actor filters a list of selected paths before a cut or copy, and how protection
// alone is answered. Each row builds objects in containers whose scripts set protection and
// rights, calls the actor's private check through ZEMCCPVerifyAccess, and compares the shortened
// list, the returned count and the collected reasons. The environment switches and the check
// observer are shared by the whole process, so they are set and put back around the calls that
// need them.
class CCPVerifyTest : public CCPTest {
protected:
  CCPVerifyTest() { body = NewContainer("TstBody"); }
  ZEMContainer* body;
};

TEST_F(CCPVerifyTest, RefusedObjectsLeaveTheListWithTheirReasonsOnce) {
  // The defaults describe an object that passes every check. The rows initialise it by position,
  // so the field order matters: {1, "", S_OK, false, 1} changes only the protection level, to 1.
  struct Object {
    int allowed = 1;
    const char* reason = "";
    HRESULT result = S_OK;
    bool raises = false;
    int level = 0;               // of its document
    HRESULT protection = S_OK;   // result of the protection query
    unsigned long rights = ~0ul; // granted on its document
    HRESULT rightsResult = S_OK;
  };
  struct Case {
    const char* name;
    ZEMCCP_Actor::CCPActionType action;
    const char* env;
    std::vector<Object> objects;
    std::vector<std::string> kept;
    std::vector<std::string> reasons;
  };
  const auto Copy = ZEMCCP_Actor::CopyAction;
  const auto Cut = ZEMCCP_Actor::CutAction;
  // In "the same reason twice", o1 and o3 are refused as Locked and o4 as Busy. Only o2 stays, and
  // the three refusals leave two reasons, in the order they were first met. An object refused with
  // an empty text gets a reason built from its type instead.
  const std::vector<Case> cases = {
      {"allowed", Copy, nullptr, {{}, {}}, {"o1", "o2"}, {}},
      {"refused with a reason", Copy, nullptr, {{0, "Locked"}, {}}, {"o2"}, {"Locked"}},
      {"refused without reason", Cut, nullptr, {{0, ""}}, {}, {"unknown reason for type:TstPart"}},
      {"the same reason twice", Cut, nullptr, {{0, "Locked"}, {}, {0, "Locked"}, {0, "Busy"}}, {"o2"},
       {"Locked", "Busy"}},
      {"a failing test refuses", Copy, nullptr, {{1, "", E_FAIL}, {}}, {"o2"}, {"unknown reason for type:TstPart"}},
      {"a raising test refuses", Cut, nullptr, {{1, "", S_OK, true}}, {}, {"unknown reason for type:TstPart"}},
      {"level 1 lets copy", Copy, nullptr, {{1, "", S_OK, false, 1}}, {"o1"}, {}},
      {"level 1 refuses cut", Cut, nullptr, {{1, "", S_OK, false, 1}, {}}, {"o2"}, {"Protected document"}},
      {"level 2 refuses copy", Copy, nullptr, {{1, "", S_OK, false, 2}}, {}, {"Protected document"}},
      {"a failing protection query refuses", Copy, nullptr, {{1, "", S_OK, false, 0, E_FAIL}, {}}, {"o2"},
       {"Protected document"}},
      {"rights refuse copy", Copy, nullptr, {{1, "", S_OK, false, 0, S_OK, 0}, {}}, {"o2"}, {"DRM Document"}},
      {"copy needs right 0x400", Copy, nullptr,
       {{1, "", S_OK, false, 0, S_OK, ~0x400ul}, {1, "", S_OK, false, 0, S_OK, 0x400}}, {"o2"}, {"DRM Document"}},
      {"rights do not bear on cut", Cut, nullptr, {{1, "", S_OK, false, 0, S_OK, 0}}, {"o1"}, {}},
      {"a failing rights service refuses", Copy, nullptr, {{1, "", S_OK, false, 0, S_OK, ~0ul, E_FAIL}}, {},
       {"DRM Document"}},
      {"CCP_WO_ZEMICCPABLE skips the own tests", Cut, "CCP_WO_ZEMICCPABLE", {{0, "Locked"}, {1, "", S_OK, false, 1}},
       {"o1"}, {"Protected document"}},
      {"CCP_WO_ZEMIOBJPROTEC skips protection", Cut, "CCP_WO_ZEMIOBJPROTEC", {{0, "Locked"}, {1, "", S_OK, false, 1}},
       {"o2"}, {"Locked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows without a switch set a variable of an unrelated name, so that one guard object serves
    // every row. The switches are reset after the variable is set, so that the values of an
    // earlier row do not carry over.
    ScopedEnv env(c.env ? c.env : "CCP_UNUSED_SWITCH", "1");
    ZEMCCP_Actor::ResetSwitchesForTests();
    ZEMListValZEMBaseUnknown_var list;
    std::vector<TstCCPObject*> made;
    for (const Object& o : c.objects) {
      // Each object in a document (container) of its own.
      ZEMContainer* document = NewContainer("TstBody");
      document->script.protectionLevel = o.level;
      document->script.protectionResult = o.protection;
      document->script.grantedRights = o.rights;
      document->script.rightsResult = o.rightsResult;
      // The name comes from the count before push_back, so the first object is o1, as the expected
      // lists have it.
      TstCCPObject* object = NewObject(document, ("o" + std::to_string(made.size() + 1)).c_str());
      object->allowed = o.allowed;
      object->reason = o.reason;
      object->result = o.result;
      object->raises = o.raises;
      made.push_back(object);
      list.Append(ZEMBaseUnknown_var(MakePath({object}).get()));
    }
    ZEMListValZEMUnicodeString reasons;
    Actor actor = NewActor();
    const int left = ZEMCCPVerifyAccess::Verify(*actor, list, c.action, reasons);
    std::vector<std::string> kept;
    for (const ZEMBaseUnknown_var& element : list) kept.push_back(NameOf(element.get()));
    EXPECT_EQ(kept, c.kept);
    // The returned count has to agree with the list, which is shortened in place.
    EXPECT_EQ(left, static_cast<int>(c.kept.size()));
    std::vector<std::string> texts;
    for (const ZEMUnicodeString& reason : reasons) texts.push_back(reason.ToUTF8());
    EXPECT_EQ(texts, c.reasons);
    // The own tests see the whole list under test.
    for (TstCCPObject* object : made)
      if (object->listSizeSeen >= 0) {
        // The size stays -1 when an object's own test was not called, as with CCP_WO_ZEMICCPABLE.
        // Otherwise even the last object sees the full size, 4 in the row with two Locked objects,
        // so refused objects are not taken out while the tests are still running.
        EXPECT_EQ(object->listSizeSeen, static_cast<int>(c.objects.size()));
      }
  }
}

TEST_F(CCPVerifyTest, ElementsThatAreNoPathsAreNotTestedAndReasonsAlreadyListedStay) {
  TstCCPObject* refused = NewObject(body, "plain");
  refused->allowed = 0;
  refused->reason = "Locked";
  ZEMListValZEMBaseUnknown_var list;
  list.Append(ZEMBaseUnknown_var(refused));
  // The same refusing object is in the list twice, bare and in a path. Only the path is tested and
  // removed, which leaves 1 element.
  list.Append(ZEMBaseUnknown_var(MakePath({refused}).get()));
  ZEMListValZEMUnicodeString reasons;
  // The text is there before the check, so the refusal must find it and add no second copy.
  reasons.Append(ZEMUStr("Locked"));
  Actor actor = NewActor();
  EXPECT_EQ(ZEMCCPVerifyAccess::Verify(*actor, list, ZEMCCP_Actor::CopyAction, reasons), 1);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"plain"}));
  EXPECT_EQ(reasons.Size(), 1);
}

TEST_F(CCPVerifyTest, AFailingRightsServiceIsReportedAsACheck) {
  ZEMContainer* document = NewContainer("TstBody");
  document->script.raises = {"CheckRightIsGrantedByDRM"};
  ZEMListValZEMBaseUnknown_var list;
  list.Append(ZEMBaseUnknown_var(MakePath({NewObject(document, "o1")}).get()));
  std::vector<std::string> checks;
  // The observer captures the local checks by reference, so the previous one has to be back before
  // this function returns.
  ZEMCheckObserver previous =
      ZEMSetCheckObserver([&](const char* expression, const char*, int) { checks.push_back(expression); });
  ZEMListValZEMUnicodeString reasons;
  Actor actor = NewActor();
  EXPECT_EQ(ZEMCCPVerifyAccess::Verify(*actor, list, ZEMCCP_Actor::CopyAction, reasons), 0);
  ZEMSetCheckObserver(previous);
  EXPECT_EQ(checks, (std::vector<std::string>{"AssertionFailed:SUCCEEDED(HR)"}));
}

TEST_F(CCPVerifyTest, ProtectionAnswersByObjectDocumentLevelAndType) {
  struct Case {
    const char* name;
    bool object;
    bool linkable;
    bool protection;
    HRESULT result;
    int level;
    int type;
    int answer;
  };
  // The first three rows use level 2 with type 0, which would answer 0 if the level were reached,
  // so their 1 comes from the missing object, document or protection. The failing query has level
  // 0, which would allow a copy, so its 0 comes from the failure. An answer of 1 means the action
  // may go on: type 0 is refused from level 1, type 1 from level 2, and type 7 not even at level
  // 2.
  const std::vector<Case> cases = {
      {"no object", false, true, true, S_OK, 2, 0, 1},
      {"no document", true, false, true, S_OK, 2, 0, 1},
      {"a document without protection", true, true, false, S_OK, 2, 0, 1},
      {"a failing query", true, true, true, E_FAIL, 0, 1, 0},
      {"level 0 for changes", true, true, true, S_OK, 0, 0, 1},
      {"level 1 for changes", true, true, true, S_OK, 1, 0, 0},
      {"level 1 for copy", true, true, true, S_OK, 1, 1, 1},
      {"level 2 for copy", true, true, true, S_OK, 2, 1, 0},
      {"level 2 for another type", true, true, true, S_OK, 2, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMContainer* document = NewContainer("TstBody");
    document->script.protection = c.protection;
    document->script.protectionResult = c.result;
    document->script.protectionLevel = c.level;
    TstCCPObject* object = NewObject(document, "o");
    // An object that is not linkable stands for one without a document, although it was created in
    // a container.
    object->linkable = c.linkable;
    EXPECT_EQ(ZEMCCP_Actor::VerifyProtection(c.object ? object : nullptr,
                                             static_cast<ZEMIObjectProtection::ZEMTypeOfProtection>(c.type)),
              c.answer);
  }
  // A query that raises protects as well.
  ZEMContainer* raising = NewContainer("TstBody");
  raising->script.raises = {"GetProtectionLevel"};
  EXPECT_EQ(ZEMCCP_Actor::VerifyProtection(NewObject(raising, "o"), ZEMIObjectProtection::ZEMProtectionForCopy), 0);
}

}  // namespace
