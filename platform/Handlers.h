#pragma once
// Handlers: what an event runs. A handler bound with Bind knows the name of
// the function it runs and the line of the binding, both fixed when the
// program is compiled, so the code window can show them.

#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

// What every component is: a handler's Sender is one.
using TObject = QObject;

// Where a binding is written in the sources, as the compiler saw the file.
struct TSourcePlace {
    const char* file = "";
    int line = 0;
};

// A handler: what runs, and the qualified name of the function it runs
// ("TfrmOnglet::btnMemoClick"), empty for a bare lambda.
template <class Signature>
class THandler;

// The handler of an event whose handlers take Args.
template <class... Args>
class THandler<void(Args...)> {
public:
    using Call = std::function<void(Args...)>;

    // No handler, as nullptr is.
    THandler() = default;
    THandler(std::nullptr_t) {}
    // A call with the function's name and the binding's place, as Bind makes it.
    THandler(Call call, std::string_view name = {}, TSourcePlace place = {})
        : call_(std::move(call)), name_(name), place_(place)
    {}
    // Any other callable, a test's lambda, has no name.
    template <class Callable>
    requires std::is_invocable_v<Callable&, Args...> &&
        (!std::is_same_v<std::decay_t<Callable>, THandler>)&&(!std::is_same_v<std::decay_t<Callable>, Call>)
            THandler(Callable call)
        : call_(std::move(call))
    {}

    // Whether there is a call; calling it runs the function.
    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
    // The function's qualified name, and where the binding is written.
    std::string_view Name() const { return name_; }
    TSourcePlace Place() const { return place_; }

private:
    Call call_;
    std::string_view name_;
    TSourcePlace place_;
};

// The commonest handler: it receives the component that raised the event.
using TNotifyEvent = THandler<void(TObject* Sender)>;

// The names of a kind of handler's parameters, in order: the code window
// shows each run's arguments under them. Each kind of handler names its own.
template <class Handler>
struct TParameterNames;

// A notify handler's one parameter.
template <>
struct TParameterNames<TNotifyEvent> {
    static constexpr std::array<const char*, 1> names{"Sender"};
};

namespace EventsDetail {

// The compiler's text for this function, which writes Handler's name in it.
template <auto Handler>
constexpr std::string_view PrettyName()
{
    return __PRETTY_FUNCTION__;
}

// GCC writes "[with auto Handler = &TfrmX::btnClick; ...]", clang
// "[Handler = &TfrmX::btnClick]": the name runs from "&" to ";" or "]".
constexpr std::string_view NameIn(std::string_view pretty)
{
    constexpr std::string_view marker = "Handler = &";
    const std::size_t start = pretty.find(marker) + marker.size();
    return pretty.substr(start, pretty.find_first_of(";]", start) - start);
}

// The name, copied into a constant of its own at compile time.
template <auto Handler>
struct NameOf {
    static constexpr std::string_view view = NameIn(PrettyName<Handler>());
    static constexpr std::array<char, view.size() + 1> text = [] {
        std::array<char, view.size() + 1> copy{};
        for (std::size_t i = 0; i < view.size(); ++i)
            copy[i] = view[i];
        return copy;
    }();
};

// The handler that calls Handler on form; the member's parameters give the
// handler's kind.
template <auto Handler, class Form, class... Args>
THandler<void(Args...)> BindMember(Form* form, void (Form::*)(Args...), TSourcePlace place)
{
    constexpr std::string_view name(NameOf<Handler>::text.data(), NameOf<Handler>::view.size());
    return {[form](Args... args) { (form->*Handler)(std::forward<Args>(args)...); }, name, place};
}

}  // namespace EventsDetail

// Binds a member handler of a window, as layouts do:
// btnMemo->OnClick = Bind<&TfrmOnglet::btnMemoClick>(this). The handler's
// parameters give the event's kind; its name and the line of the binding
// come along for the journal and the code window.
template <auto Handler, class Form>
auto Bind(Form* form, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return EventsDetail::BindMember<Handler>(form, Handler, {file, line});
}
