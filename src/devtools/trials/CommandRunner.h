#pragma once

#include "engine/scene/Component.h"
#include "sequencing/commands/RunCommandList.h"

/// Tries out a list of commands, with its own object as self and as target.
class CommandRunner : public Component
{
public:
    static void Describe(Fields<CommandRunner>& i_Fields);

    void run();

private:
    Ravix::Commands::RunCommandList m_Commands;
};

/// Shows in the log that a list got this far.
class DummyCommand : public Ravix::Commands::Command
{
public:
    static void Describe(Fields<DummyCommand>& i_Fields);

    std::string CMD_NAME() const override { return m_Label; }

protected:
    Routine run(const Ravix::Commands::Args& i_Args) override;

private:
    std::string m_Label;
};
