#include "SearchWindows.h"

#include "MainWindowSearch.h"
#include "SearchOutcome.h"
#include "ThemedWindows.h"
#include "VNSearch.h"
#include "VNSearch22.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmSimWords.h"

#include <QCheckBox>

namespace velnora {

VNSearch *sharedSearchDialog()
{
    return singleWindow<VNSearch>();
}

VNSearch *openSearchDialog(Velnora2 *owner)
{
    auto *dialog = new VNSearch();
    dialog->releaseWhenDone();
    dialog->get_settings();
    dialog->setWindowTitle(dialog->windowTitle() + QStringLiteral(" - New Search Window"));
    if (owner && owner->windowState() == Qt::WindowNoState)
        dialog->move(owner->frameGeometry().topLeft());
    showOwned(dialog, owner);
    return dialog;
}

void searchSelectedText(const QString &text)
{
    VNSearch *shared = sharedSearchDialog();
    shared->presetForSelection(text);
    shared->RunSearch();
}

VNSearch22 *openResultsWindow(const VNSearch *dialog, const SearchOutcome &outcome)
{
    auto *window = new VNSearch22();
    window->getQSearch(outcome.results->snapshot().query);
    window->setResults(outcome.results);
    window->fill(outcome.request);
    showResultsWindow(dialog, window, outcome);
    return window;
}

void showResultsWindow(const VNSearch *dialog, VNSearch22 *window, const SearchOutcome &outcome)
{
    Velnora2 *main = currentMainWindow();
    showOwned(window, main);
    dialog->resizeVNSearch2(window);
    if (main && main->windowState() == Qt::WindowNoState)
        window->move(main->frameGeometry().topLeft());
    window->raiseCascadeOffsets(main);
    window->setWindowTitle(window->windowTitle() + QStringLiteral(" - ") +
                           outcome.request.queryAsLeft());
}

void installSearchWindows()
{
    MainWindowSearch &hooks = mainWindowSearch();
    hooks.openNewDialog = [](Velnora2 *owner) {
        openSearchDialog(owner);
    };
    hooks.searchSelectedText = [](Velnora2 *, const QString &text) {
        searchSelectedText(text);
    };
    hooks.tickHighlightMatches = [] {
        sharedSearchDialog()->Check5()->setChecked(true);
    };
    hooks.openWordGroups = [](Velnora2 *owner) {
        singleWindow<frmSimWords>()->showFor(owner);
    };
    themedWindows().VNSearch = [] {
        return sharedSearchDialog();
    };
    themedWindows().VNSearch22 = [] {
        return singleWindow<VNSearch22>();
    };
    themedWindows().frmSimWords = [] {
        return singleWindow<frmSimWords>();
    };
}

} // namespace velnora
