// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/toolkit/spoken.h"

#include "win32/toolkit/system_function.h"
#include "win32/toolkit/text.h"

#include <commctrl.h>
#include <oleacc.h>
#include <string>

namespace vorla::win32 {
namespace {

// The annotation service and the live-region property, as the system documents them.
constexpr GUID AccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID AccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID LiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// UI Automation counts its live settings as off 0, polite 1 and assertive 2; a polite region waits
// for the current speech instead of cutting it short.
constexpr LONG PoliteLiveSetting = 1;

// Active Accessibility's functions, loaded only once a screen reader asks a window for its
// accessible object: most runs never do.
using TCreateStdAccessibleObject = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using TLresultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using TSysAllocString = BSTR(WINAPI*)(const OLECHAR*);

// The system's accessible object of a window's client area under another name; everything else
// is the system's. A COM object deletes itself in its last Release, never through the
// interface, which has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class TNamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to `system` without an AddRef; the destructor gives it
    // back. The caller must therefore not release `system` itself once the object is made.
    TNamedAccessible(IAccessible* system, std::wstring name, TSysAllocString allocate)
        : system_(system)
        , name_(std::move(name))
        , allocate_(allocate) {}
    // A copy would release `system_` a second time in its destructor.
    TNamedAccessible(const TNamedAccessible&) = delete;
    TNamedAccessible& operator=(const TNamedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // These three ids must get this object and not the system's, or a client that asks again
        // for IAccessible would be back at the system's name. The interfaces derive from one
        // another in a single line, so one pointer serves for all three.
        if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
            IsEqualIID(id, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            // By COM's rule a pointer handed out carries its own reference, which the receiver
            // releases.
            AddRef();
            return S_OK;
        }
        // The pointer given here belongs to the system's object and counts its references there,
        // not in `references_`.
        return system_->QueryInterface(id, object); // the children's enumeration, for one
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is taken from the decrement itself: reading `references_` afterwards could see
        // another thread's change, or memory already freed by the delete below.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return system_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return system_->Invoke(member, id, locale, flags, parameters, result, exception,
                               argumentError);
    }

    // IAccessible: the name of the client area itself is ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only the client area itself, child id 0 as a VT_I4, gets the name held here; a request
        // for a child's name goes on to the system.
        if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) {
            if (name == nullptr) {
                return E_POINTER;
            }
            *name = allocate_(name_.c_str());
            // Each call makes a new BSTR, which the client frees. SysAllocString copies up to the
            // first zero, so a name with a zero inside ends there. `name_` is not a null pointer,
            // so a null result means that memory ran out.
            return *name != nullptr ? S_OK : E_OUTOFMEMORY;
        }
        return system_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return system_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return system_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return system_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return system_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return system_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return system_->accDoDefaultAction(child);
    }
    // Passed on without touching `name_`: whatever the system does with the new name, get_accName
    // still answers for the client area with the one given at construction.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_->put_accValue(child, value);
    }

private:
    // Private, so that the object can't be put on the stack or deleted from outside; Release is
    // the way out. It gives back the reference the constructor took over.
    ~TNamedAccessible() { system_->Release(); }

    // Starts at 1 for the creator, AccessibleClientNamed, which drops that reference once the
    // result is made.
    LONG references_ = 1;
    IAccessible* system_;
    std::wstring name_;
    // Points into oleaut32.dll, which SystemFunction never unloads, so it stays valid however long
    // a client keeps the object.
    TSysAllocString allocate_;
};
#pragma GCC diagnostic pop

} // namespace

// Without SS_NOPREFIX the static control would take an "&" in the text as the mark of a shortcut
// letter and not as a character. The empty rectangle gives the control no size.
TSpokenText::TSpokenText(TControlParent& parent, std::string_view text)
    : TWinControl(parent, WC_STATICW, SS_LEFT | SS_NOPREFIX, 0, text, RECT{}) {}

// The text is set before the event goes out, so that a screen reader answering the event at once
// reads the new text. Without a window handle there is nothing to raise the event for.
void TSpokenText::SetSpokenText(std::string_view text) {
    SetText(text);
    if (HandleAllocated()) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
    }
}

TAnnouncer::TAnnouncer(TControlParent& parent)
    : TSpokenText(parent, "") {}

// Raises the live-region event in place of SetSpokenText's name change. The text is not compared
// with the last one, so saying the same thing twice raises the event twice.
void TAnnouncer::Say(std::string_view text) {
    SetText(text);
    if (HandleAllocated()) {
        NotifyWinEvent(LiveRegionChanged, Handle(), OBJID_CLIENT, CHILDID_SELF);
    }
}

// Needs COM initialised on this thread: otherwise CoCreateInstance fails, as it does where the
// service is missing, and the control simply stays unmarked. Say works the same either way.
void TAnnouncer::WindowCreated() {
    IAccPropServices* annotations = nullptr;
    if (FAILED(CoCreateInstance(AccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                AccPropServicesInterface,
                                reinterpret_cast<void**>(&annotations)))) {
        return;
    }
    // A plain integer in the VARIANT owns nothing, so it needs no VariantClear. The mark is set on
    // the same window, object id and child id that Say names in its event.
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = PoliteLiveSetting;
    // A system without the property still has the change events, which NVDA speaks.
    annotations->SetHwndProp(Handle(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             LiveSettingProperty, polite);
    annotations->Release();
}

// Wraps the system's object in a TNamedAccessible and turns it into a message result. OBJID_CLIENT
// is -4, so in 64 bits lParam may hold 0x00000000FFFFFFFC or 0xFFFFFFFFFFFFFFFC; cut to a DWORD
// both are 0xFFFFFFFC and match.
LRESULT AccessibleClientNamed(HWND window, WPARAM wParam, LPARAM lParam, std::string_view name) {
    // The object asked for is a 32-bit number, sign-extended or not.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
        return 0;
    }
    // Static, so each lookup runs once, at the first request for the client area. A null is kept
    // as well: a missing function is not looked for again.
    static const auto createStandard =
        SystemFunction<TCreateStdAccessibleObject>(L"oleacc.dll", "CreateStdAccessibleObject");
    static const auto resultFromObject =
        SystemFunction<TLresultFromObject>(L"oleacc.dll", "LresultFromObject");
    static const auto allocate = SystemFunction<TSysAllocString>(L"oleaut32.dll", "SysAllocString");
    // Checked before any object exists, so this return has nothing to release.
    if (createStandard == nullptr || resultFromObject == nullptr || allocate == nullptr) {
        return 0;
    }
    IAccessible* system = nullptr;
    if (FAILED(createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                              reinterpret_cast<void**>(&system)))) {
        return 0;
    }
    // From here `named` owns the reference to `system`; the Release below must not be joined by
    // one on `system`.
    auto* named = new TNamedAccessible(system, Widen(name), allocate);
    // wParam comes from WM_GETOBJECT and must be passed on unchanged. The value returned is meant
    // for the window procedure to return as it is; an error code from LresultFromObject goes back
    // the same way.
    const LRESULT result = resultFromObject(__uuidof(IAccessible), wParam, named);
    named->Release(); // the result holds its own reference
    return result;
}

} // namespace vorla::win32
