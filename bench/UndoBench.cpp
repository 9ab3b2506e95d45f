// Undo and redo on the generated sample data's Sample Full scenario, in the
// editor's shell on the headless platform with the real map:
//   build/bench/undo_bench
// UndoStep: one Undo or Redo (the state read back as File > Open reads it,
// the pages made anew and shown as before). RecordedEdit: one keystroke in a
// page's field with its step (the document written to memory and compared).
// ScenarioBytes and ReadScenarioBytes: the writing and the reading alone.

#include "base/DataPath.h"
#include "document/ScenarioBytes.h"
#include "panels/ProvincePanel.h"
#include "platform/Dialog.h"
#include "platform/HeadlessPlatform.h"
#include "shell/EditorMapFactory.h"
#include "shell/EditorShell.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// One editor for the whole program: the shell and its map are process-wide.
class CBenchEditor {
public:
    CBenchEditor() : scope(platform)
    {
        SetDataDirectory(TARNOWYN_SAMPLE_DATA_DIR);
        if (!shell.Start(CreateEditorMap) || !shell.OpenScenario(ResolveDataPath("Scenarios\\Sample Full.scn")))
            std::abort();
        shell.Window().UserSelectTab(CSidePanel::TAB_PROVINCES);
        Page().UserSelect(CProvincePanel::ID_PROVINCE, 3);
    }

    CDialog& Page() { return *shell.SidePanel().CurrentPage(); }

    CHeadlessPlatform platform{nullptr};
    CPlatformScope scope;
    CEditorShell shell;
};

CBenchEditor& Editor()
{
    static CBenchEditor editor;
    return editor;
}

void BM_UndoStep(benchmark::State& state)
{
    CBenchEditor& editor = Editor();
    editor.Page().UserType(CProvincePanel::ID_INCOME, "77");
    for (auto _ : state) {
        if (editor.shell.History().CanUndo())
            editor.shell.Undo();
        else
            editor.shell.Redo();
    }
    state.counters["bytes"] = static_cast<double>(editor.shell.History().Current().size());
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond);

void BM_RecordedEdit(benchmark::State& state)
{
    CBenchEditor& editor = Editor();
    int value = 0;
    for (auto _ : state) {
        // Another field each time, so every keystroke is a step of its own.
        editor.Page().UserType(value % 2 == 0 ? CProvincePanel::ID_INCOME : CProvincePanel::ID_NATIVES,
                               std::to_string(10 + value % 50));
        ++value;
    }
    state.counters["steps"] = editor.shell.History().UndoCount();
    state.counters["held_MB"] = static_cast<double>(editor.shell.History().HeldBytes()) / (1 << 20);
}
BENCHMARK(BM_RecordedEdit)->Unit(benchmark::kMillisecond);

void BM_ScenarioBytes(benchmark::State& state)
{
    Editor();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteScenarioBytes());
}
BENCHMARK(BM_ScenarioBytes)->Unit(benchmark::kMillisecond);

void BM_ReadScenarioBytes(benchmark::State& state)
{
    CBenchEditor& editor = Editor();
    const std::string bytes = WriteScenarioBytes().value_or(std::string());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadScenarioBytes(editor.shell.Game(), bytes).IsOk());
}
BENCHMARK(BM_ReadScenarioBytes)->Unit(benchmark::kMillisecond);

} // namespace
