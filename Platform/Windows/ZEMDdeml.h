#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ZEMWinTypes.h"
#include "ZEMWindowsExport.h"

// The DDE management library, for a server of execute transactions. Other
// processes of the same user reach a registered service through the local
// channel "dde-<service>" (ZEMLocalChannel); each connection carries one
// conversation of one execute: a frame
//   [4-byte LE byte length of the service][service, UTF-16LE]
//   [4-byte LE byte length of the topic][topic, UTF-16LE]
//   [the execute data, to the end of the frame]
// and the answer frame: 1 byte, 1 when the connect was accepted, then the
// 4-byte LE value the execute callback answered. The server's callback runs
// on the thread of the event loop, which watches the channel.
struct ZEMDdeStringItem;
struct ZEMDdeDataItem;
using HSZ = ZEMDdeStringItem*;
using HDDEDATA = ZEMDdeDataItem*;
using HCONV = void*;
using UINT = unsigned int;
using ULONG_PTR = std::uintptr_t;
using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT format, HCONV conversation, HSZ string1, HSZ string2,
                                 HDDEDATA data, ULONG_PTR data1, ULONG_PTR data2);

inline constexpr UINT XTYP_CONNECT = 0x1062;
inline constexpr UINT XTYP_CONNECT_CONFIRM = 0x8072;
inline constexpr UINT XTYP_EXECUTE = 0x4050;
inline constexpr UINT XTYP_ERROR = 0x8002;
inline constexpr UINT XTYP_DISCONNECT = 0x80C2;
inline constexpr UINT APPCMD_FILTERINITS = 0x20;
inline constexpr UINT DNS_REGISTER = 0x1;
inline constexpr UINT DNS_UNREGISTER = 0x2;
inline constexpr UINT DMLERR_NO_ERROR = 0;
inline constexpr UINT DMLERR_DLL_USAGE = 0x4004;
inline constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
inline constexpr int CP_WINANSI = 1004;
inline constexpr int CP_WINUNICODE = 1200;

ExportedByZEMWindows UINT DdeInitializeW(DWORD* instance, PFNCALLBACK callback, DWORD command, DWORD reserved);
ExportedByZEMWindows BOOL DdeUninitialize(DWORD instance);
// Names compare without regard to ASCII case: one handle per name.
ExportedByZEMWindows HSZ DdeCreateStringHandleW(DWORD instance, const char16_t* text, int codePage);
ExportedByZEMWindows BOOL DdeFreeStringHandle(DWORD instance, HSZ handle);
// Registers (DNS_REGISTER) the service: its channel is listened on. Null
// when another process holds it (DdeGetLastError: DMLERR_DLL_USAGE).
ExportedByZEMWindows HDDEDATA DdeNameService(DWORD instance, HSZ service, HSZ reserved, UINT command);
ExportedByZEMWindows UINT DdeGetLastError(DWORD instance);
// Copies up to size bytes from offset; with a null buffer answers the size.
ExportedByZEMWindows DWORD DdeGetData(HDDEDATA data, void* buffer, DWORD size, DWORD offset);
ExportedByZEMWindows HDDEDATA DdeCreateDataHandle(DWORD instance, const void* bytes, DWORD size, DWORD offset,
                                                  HSZ item, UINT format, UINT command);
ExportedByZEMWindows BOOL DdeFreeDataHandle(HDDEDATA data);

// --- for tests and the client ------------------------------------------------
// Why the last DdeNameService failed.
ExportedByZEMWindows std::string ZEMDdeLastRegistrationFailure();
// The next n string-handle frees fail (tests of the server's disconnect).
ExportedByZEMWindows void ZEMDdeFailNextFrees(int n);
// Handles the channel's waiting conversations now (the event loop does it
// at each turn); answers how many.
ExportedByZEMWindows int ZEMDdeServeWaiting();

// The client side: one conversation with one execute. Answers 1 when the
// server accepted the connect, 0 when it refused, -1 when nobody serves
// that service or the conversation broke; result gets the execute's value.
ExportedByZEMWindows int ZEMDdeClientExecute(const std::u16string& service, const std::u16string& topic,
                                             const std::vector<unsigned char>& data, std::uint32_t& result,
                                             int timeoutMs = 10000);
