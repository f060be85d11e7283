/*
 * Runs the edited command list on demand, with arguments built from the runner itself. A
 * DummyCommand in that list logs a line and returns its default result.
 */
#include "devtools/trials/CommandRunner.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

REGISTER_TYPE(CommandRunner);
REGISTER_TYPE(DummyCommand);

void CommandRunner::Describe(Fields<CommandRunner>& i_Fields)
{
    i_Fields.Add("m_Commands", &CommandRunner::m_Commands).Action("run", &CommandRunner::run);
}

void CommandRunner::run()
{
    m_Commands.Run(Ravix::Commands::Args(this));
}

void DummyCommand::Describe(Fields<DummyCommand>& i_Fields)
{
    // Stored under the name of the method that returns it.
    i_Fields.Add("CMD_NAME", &DummyCommand::m_Label);
}

Routine DummyCommand::run(const Ravix::Commands::Args&)
{
    Log::Error("Called");
    return m_DefaultResult;
}
