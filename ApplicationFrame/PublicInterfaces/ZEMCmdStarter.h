#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdAccess.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCommandHeader;

// The leaf node that stands for one command header: a menu item, a toolbar
// button or a contextual menu item. It names the header by identifier and
// lets the header make its representations; each representation made
// counts once on the header it was made with.
class ExportedByZEMApplicationFrame ZEMCmdStarter : public ZEMCmdAccess {
  ZEMDeclareClass;

public:
  // The prefix a command may carry before the header identifier.
  static constexpr const char* HeaderPrefix = "ZEMCommandHeader:";

  // Type "Starter".
  ZEMCmdStarter(const ZEMString& name, Persistence persistence);
  ~ZEMCmdStarter() override;

  static const char* SetCommandEvent();
  static const char* SetSelectEvent();

  // Stores the command and makes sure its header exists: a header unknown
  // to the current list (even after loading the workbenches) is made for
  // the identifier, without the prefix. userChange drops the starter's own
  // title and icon so that the header's show.
  void SetCommand(const ZEMString& command, int userChange);
  // SetCommand(command, 0), unless the starter shows that command already
  // with the header the list answers now: then the command is only kept,
  // without rebuilding the representations from this starter on.
  void RepointCommand(const ZEMString& command);
  // The menu item shown follows the header the list answers now, in the
  // same widget; 0, with nothing changed, when it must be made again.
  int FollowCurrentHeader();
  // Stores the command alone: no header is looked up or made, so that a
  // node whose header is missing shows nothing.
  void SetCommandOnly(const ZEMString& command) { _command = command.IsNull() ? ZEMString("") : command; }
  // The command as given, else the name.
  const ZEMString& GetCommand() const { return _command.IsNull() ? GetName() : _command; }
  int HasCommand() const { return _command.IsNull() ? 0 : 1; }
  // The command without the "ZEMCommandHeader:" prefix, else the name.
  ZEMString GetHeaderIdentifier() const;
  // The header of that identifier in the current header list; load non-zero
  // lets the list load workbenches to find it.
  ZEMCommandHeader* GetHeader(unsigned char load) const;
  const ZEMString& GetHeaderOrigin() const { return _headerOrigin; }
  void SetHeaderOrigin(const ZEMString& origin) { _headerOrigin = origin; }

  // An explicit title, else the header's title, else the node's search.
  ZEMUnicodeString GetTitle() override;
  // An explicit icon name, else the header's, else null.
  ZEMString GetIconName() override;

  // Made by the header, when the header exists and its rep enabler allows.
  ZEMCmdRep* CreateMenuRep(ZEMDialog* parent) override;
  void DestroyMenuRep() override;
  ZEMCmdRep* CreateToolbarRep(ZEMDialog* parent) override;
  void DestroyToolbarRep() override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMDialog* parent) override;
  void DestroyCtxMenuRep() override;
  ZEMVisDialog* CreateToolbarVisRep(ZEMVisDialog* visDialog) override;
  void DestroyToolbarVisRep() override;

  ZEMCmdAccess* Clone(int onlyThis, ZEMCmdAccess* into) override;
  char* GenerateVariableName(const char* prefix) override;

protected:
  // The reader of stored trees makes empty nodes.
  friend class ZEMMarshallableCmdAccess;
  // Name "Unknown", for readers that name the node afterwards.
  explicit ZEMCmdStarter(Persistence persistence);
  // Node fields, command and header origin; no header.
  ZEMCmdStarter(ZEMCmdStarter& source);

  void CreateOwnHeader() override;
  // Always a new variable; the command's line after the node part.
  void SourceDeclaration(std::FILE* out, char** variable) override;
  void SourceCompletion(std::FILE* out, const char* variable) override;

private:
  enum RepKind { MenuRep, ToolbarRep, CtxMenuRep };
  // The header of the representations, bound again to the one the list
  // answers now; null when there is none or it may not have one.
  ZEMCommandHeader* BindHeader();
  ZEMCmdRep* CreateRep(RepKind kind, ZEMDialog* parent);
  // Gives back the count of the representation this starter made, if any.
  void ReleaseCount(ZEMCmdRep* rep);
  void DestroyRep(RepKind kind);
  // A toolbar button whose header is gone, with its rep.
  void DestroyOrphanButton();
  void SetHeaderBis(ZEMCommandHeader* header);
  ZEMCommandHeader* GetHeaderBis() const { return _header.Get(); }

  ZEMString _command;
  ZEMString _headerOrigin;
  ZEMWeakRef<ZEMCommandHeader> _header;
  // The header that counts this starter's representation, which is released
  // on that header and no other.
  ZEMWeakRef<ZEMCommandHeader> _countedOn;
  int _repCounted = 0;
};
