// The undo history of the project's inputs: snapshots of the input fields (in the form
// of the project file's fields) taken after each committed change, a position in them,
// and the snapshot that was last saved, which tells whether the project has changes.
#pragma once

#include "ProjectFile.h"

#include <cstdint>
#include <string>
#include <vector>

class CProjectData;

// The input fields of the record, as bytes; equal bytes mean equal inputs. The values the
// calculation derives (IsDerivedField) stand as 0, so that deriving them is never a change.
// Only the fields a file of lastVersion holds are taken.
std::string TakeSnapshot(const CProjectData& project, std::int32_t lastVersion = kProjectFileVersion);
// Puts a snapshot's inputs back into the record, the derived values as 0: derive them
// again after (DerivedValues.h). Results and derived lists are kept.
void RestoreSnapshot(CProjectData& project, const std::string& snapshot);

class CEditHistory {
public:
    // Starts again from one state, which has no changes to lose (New, Open).
    void Reset(std::string snapshot);
    // Replaces the current state, which is then no change of the user's.
    void Amend(std::string snapshot) { m_states[m_position] = std::move(snapshot); }
    // Records a state after a change; false, and nothing recorded, when it equals the
    // current one. A new state drops the states that could be redone.
    bool Record(std::string snapshot);

    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position + 1 < m_states.size(); }
    // The state to go back, or forward, to; only when CanUndo / CanRedo.
    const std::string& Undo();
    const std::string& Redo();

    // The current state is the one on disk.
    void MarkSaved() { m_saved = m_position; }
    bool IsModified() const { return m_saved != m_position; }

private:
    static constexpr std::size_t kNotSaved = static_cast<std::size_t>(-1);

    std::vector<std::string> m_states;
    std::size_t m_position = 0;
    std::size_t m_saved = kNotSaved;
};
