// Snapshots of the project's inputs and the undo history.
#include "EditHistory.h"

#include "CArchive.h"
#include "CProjectData.h"
#include "ProjectFields.h"
#include "ProjectFile.h"

std::string TakeSnapshot(const CProjectData& project, std::int32_t lastVersion)
{
    CArchive archive;
    // Storing only reads the record.
    CProjectData& record = const_cast<CProjectData&>(project);
    for (const ProjectField& field : ProjectFields()) {
        if (field.sinceVersion > lastVersion)
            continue;
        if (!IsDerivedField(project, field.name)) {
            ExchangeProjectField(archive, record, field);
            continue;
        }
        // A derived value is not a change of the user's: it stands as 0 (all are doubles).
        double none = 0.0;
        archive.Exchange(none);
    }
    return archive.Bytes();
}

void RestoreSnapshot(CProjectData& project, const std::string& snapshot)
{
    CArchive archive(snapshot);
    ExchangeProjectFields(archive, project, kProjectFileVersion);
}

void CEditHistory::Reset(std::string snapshot)
{
    // Amend needs a current state: there always is one from the first Reset on.
    m_states.assign(1, std::move(snapshot));
    m_position = 0;
    m_saved = 0;
}

bool CEditHistory::Record(std::string snapshot)
{
    if (!m_states.empty() && m_states[m_position] == snapshot)
        return false;
    if (!m_states.empty())
        m_states.resize(m_position + 1);
    // A saved state that can no longer be reached is gone for good.
    if (m_saved != kNotSaved && m_saved >= m_states.size())
        m_saved = kNotSaved;
    m_states.push_back(std::move(snapshot));
    m_position = m_states.size() - 1;
    return true;
}

const std::string& CEditHistory::Undo()
{
    return m_states[--m_position];
}

const std::string& CEditHistory::Redo()
{
    return m_states[++m_position];
}
