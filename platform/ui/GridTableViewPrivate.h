#pragma once
// The private state of a table view, shared by its source files.
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridTableView.h"

#include <QPointer>
#include <set>
#include <vector>

class QLineEdit;
class TcxGridMemoryModel;
class TcxGridViewModel;
class TcxGridHeader;
class TcxGridFooter;

class TcxGridTableView::Impl {
public:
    TcxGridMemoryModel* Memory = nullptr;
    TcxGridViewModel* Model = nullptr;
    TcxGridHeader* Header = nullptr;
    TcxGridFooter* Footer = nullptr;
    std::vector<TcxGridColumn*> Order; // visual order, hidden columns included
    std::vector<TcxGridColumn*> SortCols, GroupCols;
    // Columns whose width was set (by the program, a stored layout, the user or a fit); the others
    // take their natural width: their caption's and their format's.
    std::set<const TcxGridColumn*> WidthSet;
    TFindPanelQuery Query;
    bool RearrangePending = false;
    mutable bool FooterValid = false;
    mutable std::vector<Variant> FooterValues;
    std::vector<std::vector<Variant>> GroupValues; // by group, by group summary item
    bool ShowHeader = true;
    mutable std::vector<int> Selected; // selected records in view order, while SelectedValid
    mutable bool SelectedValid = false;
    int PendingFocus = -1;         // a record focused inside the update bracket
    bool Arranging = false;        // source signals while the records are fetched for arranging
    bool HeaderRebuilding = false; // the header's sections set from the columns, the boxes laid out after
    QPointer<QWidget> Chooser;     // the open column chooser
};
