#include "SearchWindows.h"

#include "MainWindowSearch.h"
#include "ThemedWindows.h"
#include "VNSearch.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QCheckBox>

namespace velnora {

VNSearch *sharedSearchDialog()
{
    return singleWindow<VNSearch>();
}

VNSearch *openSearchDialog(Velnora2 *owner)
{
    auto *dialog = new VNSearch();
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
    themedWindows().VNSearch = [] {
        return sharedSearchDialog();
    };
}

} // namespace velnora
