#pragma once

#include "framework/core/capabilities.hpp"

namespace Velmora {

/// One action, with its arguments as fields. It runs to its end inside `SendCommand` and belongs to its sender.
template <class Result = void>
class ICommand : public ICanSetArchitecture,
                 public ICanGetModel,
                 public ICanGetSystem,
                 public ICanGetUtility,
                 public ICanSendEvent,
                 public ICanSendCommand,
                 public ICanSendQuery {
public:
    virtual Result Execute() = 0;
};

/// The base that commands derive from: the sender calls `Execute`, and the command writes `OnExecute`.
template <class Result = void>
class AbstractCommand : public ICommand<Result> {
public:
    Result Execute() final { return OnExecute(); }

protected:
    virtual Result OnExecute() = 0;
};

/// Reads a value and changes nothing.
template <class Result>
class IQuery : public ICanSetArchitecture, public ICanGetModel, public ICanGetSystem, public ICanSendQuery {
public:
    virtual Result Do() = 0;
};

/// The base that queries derive from, in the same way as `AbstractCommand`.
template <class Result>
class AbstractQuery : public IQuery<Result> {
public:
    Result Do() final { return OnDo(); }

protected:
    virtual Result OnDo() = 0;
};

}  // namespace Velmora
