#pragma once

#include "domain/shared/ui_channel/ui_events.h"
#include "domain/shared/ui_channel/ui_states.h"
#include "platform/bloc/bloc.h"

// The one channel through which every feature shows loading, messages and errors
// and sends the user back to the login page. It carries no business data.
//
// Loading and HideLoading stay as the current state, so a repeated LoadingEvent
// opens no second dialog; an error, a message or a redirect is followed at once
// by the plain state, so the next one always reaches the listeners.
class UIBloc : public Bloc<UIStates> {
public:
    UIBloc();

private:
    QCoro::Task<> _loading(const LoadingEvent &event);
    QCoro::Task<> _hideLoading(const HideLoadingEvent &event);
    QCoro::Task<> _error(const ErrorEvent &event);
    QCoro::Task<> _message(const MessageEvent &event);
    QCoro::Task<> _loginRedirect(const LoginRedirectEvent &event);
};
