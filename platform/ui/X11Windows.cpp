#include "platform/ui/X11Windows.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>
#include <xcb/xcb.h>

namespace kalvero::ui {
namespace {

struct TFree {
  void operator()(void* AReply) const { std::free(AReply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFree>;

xcb_connection_t* Connection() {
  if (!QGuiApplication::instance() || QGuiApplication::platformName() != "xcb") return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* AConnection) {
  const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(AConnection));
  return it.rem > 0 ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

struct TAtoms {
  xcb_atom_t ClientListStacking = XCB_ATOM_NONE;
  xcb_atom_t ClientList = XCB_ATOM_NONE;
  xcb_atom_t WmPid = XCB_ATOM_NONE;
  xcb_atom_t WmState = XCB_ATOM_NONE;
  xcb_atom_t ActiveWindow = XCB_ATOM_NONE;
  xcb_atom_t SupportingWmCheck = XCB_ATOM_NONE;
};

TAtoms InternAtoms(xcb_connection_t* AConnection) {
  static constexpr std::array<const char*, 6> names{
      "_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST",        "_NET_WM_PID", "WM_STATE",
      "_NET_ACTIVE_WINDOW",        "_NET_SUPPORTING_WM_CHECK"};
  std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
  for (std::size_t i = 0; i < names.size(); ++i)
    cookies[i] = xcb_intern_atom(AConnection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
  std::array<xcb_atom_t, names.size()> atoms{};
  for (std::size_t i = 0; i < names.size(); ++i)
    if (TReply<xcb_intern_atom_reply_t> r{xcb_intern_atom_reply(AConnection, cookies[i], nullptr)})
      atoms[i] = r->atom;
  return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5]};
}

// A property of 32-bit items of the type; nothing when the window lacks it (or it has another type).
std::optional<std::vector<std::uint32_t>> Property32(xcb_connection_t* AConnection, xcb_window_t AWindow,
                                                     xcb_atom_t AProperty, xcb_atom_t AType) {
  if (AProperty == XCB_ATOM_NONE) return std::nullopt;
  TReply<xcb_get_property_reply_t> r{xcb_get_property_reply(
      AConnection, xcb_get_property(AConnection, 0, AWindow, AProperty, AType, 0, 1u << 16), nullptr)};
  if (!r || r->type != AType || r->format != 32) return std::nullopt;
  const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
  return std::vector<std::uint32_t>(data, data + xcb_get_property_value_length(r.get()) / 4);
}

// ICCCM's WM_STATE: 1 normal, 3 minimised; 0 when withdrawn or never managed.
constexpr std::uint32_t NormalState = 1;
constexpr std::uint32_t IconicState = 3;

std::uint32_t WmState(xcb_connection_t* AConnection, xcb_window_t AWindow, const TAtoms& AAtoms) {
  const auto state = Property32(AConnection, AWindow, AAtoms.WmState, AAtoms.WmState);
  return state && !state->empty() ? state->front() : 0;
}

bool Viewable(xcb_connection_t* AConnection, xcb_window_t AWindow) {
  TReply<xcb_get_window_attributes_reply_t> r{
      xcb_get_window_attributes_reply(AConnection, xcb_get_window_attributes(AConnection, AWindow), nullptr)};
  return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The children in stacking order, the lowest first.
std::vector<xcb_window_t> Children(xcb_connection_t* AConnection, xcb_window_t AWindow) {
  TReply<xcb_query_tree_reply_t> r{
      xcb_query_tree_reply(AConnection, xcb_query_tree(AConnection, AWindow), nullptr)};
  if (!r) return {};
  const xcb_window_t* c = xcb_query_tree_children(r.get());
  return {c, c + xcb_query_tree_children_length(r.get())};
}

// The program's window inside a manager's frame: the one the manager marked with WM_STATE.
xcb_window_t ManagedClient(xcb_connection_t* AConnection, xcb_window_t AWindow, const TAtoms& AAtoms,
                           int ADepth) {
  const std::uint32_t state = WmState(AConnection, AWindow, AAtoms);
  if (state == NormalState || state == IconicState) return AWindow;
  if (ADepth == 0) return XCB_WINDOW_NONE;
  for (const xcb_window_t child : Children(AConnection, AWindow))
    if (const xcb_window_t found = ManagedClient(AConnection, child, AAtoms, ADepth - 1)) return found;
  return XCB_WINDOW_NONE;
}

// The programs' top-level windows, the frontmost first.
std::vector<xcb_window_t> ClientWindows(xcb_connection_t* AConnection, xcb_window_t ARoot,
                                        const TAtoms& AAtoms) {
  // An EWMH manager lists them, in stacking order from the bottom.
  if (auto list = Property32(AConnection, ARoot, AAtoms.ClientListStacking, XCB_ATOM_WINDOW)) {
    std::reverse(list->begin(), list->end());
    return *list;
  }
  if (auto list = Property32(AConnection, ARoot, AAtoms.ClientList, XCB_ATOM_WINDOW)) return *list;
  // A plain ICCCM manager frames them (at most two levels down); without any manager the shown children of
  // the root are the windows.
  std::vector<xcb_window_t> children = Children(AConnection, ARoot);
  std::reverse(children.begin(), children.end());
  std::vector<xcb_window_t> r;
  for (const xcb_window_t child : children) {
    xcb_window_t client = ManagedClient(AConnection, child, AAtoms, 2);
    if (!client && Viewable(AConnection, child)) client = child;
    if (client) r.push_back(client);
  }
  return r;
}

// Whether the window's program runs on another machine (its WM_CLIENT_MACHINE names another host): its
// process id then means nothing here.
bool RemoteClient(xcb_connection_t* AConnection, xcb_window_t AWindow) {
  TReply<xcb_get_property_reply_t> r{xcb_get_property_reply(
      AConnection,
      xcb_get_property(AConnection, 0, AWindow, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 0, 256),
      nullptr)};
  if (!r || r->type != XCB_ATOM_STRING || r->format != 8) return false;
  std::string machine(static_cast<const char*>(xcb_get_property_value(r.get())),
                      static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
  while (!machine.empty() && machine.back() == '\0') machine.pop_back();
  char host[256] = {};
  if (machine.empty() || ::gethostname(host, sizeof host - 1) != 0) return false;
  return machine != host;
}

pid_t WindowPid(xcb_connection_t* AConnection, xcb_window_t AWindow, const TAtoms& AAtoms) {
  if (RemoteClient(AConnection, AWindow)) return 0;
  const auto pid = Property32(AConnection, AWindow, AAtoms.WmPid, XCB_ATOM_CARDINAL);
  return pid && !pid->empty() && pid->front() <= static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max())
             ? static_cast<pid_t>(pid->front())
             : 0;
}

bool ValidWindow(std::uintptr_t AWindow) {
  return AWindow != 0 && AWindow <= std::numeric_limits<xcb_window_t>::max();
}

} // namespace

bool X11TopLevelWindows(std::vector<TX11Window>& AWindows) {
  xcb_connection_t* c = Connection();
  if (!c) return false;
  const TAtoms atoms = InternAtoms(c);
  for (const xcb_window_t w : ClientWindows(c, Root(c), atoms))
    if (const pid_t pid = WindowPid(c, w, atoms); pid > 0) AWindows.push_back({w, pid});
  return true;
}

pid_t X11WindowProcess(std::uintptr_t AWindow) {
  xcb_connection_t* c = Connection();
  if (!c || !ValidWindow(AWindow)) return 0;
  return WindowPid(c, static_cast<xcb_window_t>(AWindow), InternAtoms(c));
}

bool X11RestoreAndRaise(std::uintptr_t AWindow) {
  xcb_connection_t* c = Connection();
  if (!c || !ValidWindow(AWindow)) return false;
  const auto w = static_cast<xcb_window_t>(AWindow);
  if (!TReply<xcb_get_window_attributes_reply_t>{
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr)})
    return false;
  const TAtoms atoms = InternAtoms(c);
  const xcb_window_t root = Root(c);
  const auto check = Property32(c, root, atoms.SupportingWmCheck, XCB_ATOM_WINDOW);
  if (check && !check->empty() && atoms.ActiveWindow != XCB_ATOM_NONE) {
    // An EWMH manager restores and raises the window it is asked to activate; source 2: a pager's request,
    // which managers honour without the focus-stealing checks that apply to programs.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = atoms.ActiveWindow;
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
  } else {
    // ICCCM: mapping a minimised window restores it; a manager gets both requests and carries them out on
    // its frame.
    if (WmState(c, w, atoms) == IconicState) xcb_map_window(c, w);
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  }
  xcb_flush(c);
  return true;
}

} // namespace kalvero::ui
