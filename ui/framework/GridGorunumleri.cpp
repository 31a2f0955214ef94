/*
 * Stores a grid's layout as UTF-8 text in a file and puts it back, and ties both directions to a
 * combo box through two callbacks given by the screen.
 */
#include "ui/framework/GridGorunumleri.h"

#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace GridGorunumleri {

void Yaz(const TcxGridTableView* Grid, const QString& Yol) {
    // Opening a file for writing creates the file but not its folders, so the path is made first.
    QDir().mkpath(QFileInfo(Yol).absolutePath());
    QFile f(Yol);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Grid->StoreToText().toUtf8());
}

void Oku(TcxGridTableView* Grid, const QString& Yol) {
    QFile f(Yol);
    if (f.open(QIODevice::ReadOnly)) Grid->RestoreFromText(QString::fromUtf8(f.readAll()));
}

void SecimiBagla(QWidget* Sahip, TcxComboBox* Secim, std::function<void()> Kaydet,
                 std::function<void()> Yukle) {
    Secim->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sahip is the context object: when it is destroyed the connection goes with it, so Kaydet
    // cannot run for a closed screen.
    QObject::connect(Secim, &QWidget::customContextMenuRequested, Sahip,
                     [Secim, Sahip, Kaydet](const QPoint& p) {
                         QMenu m;
                         m.addAction(QStringLiteral("Görünümü Kaydet"), Sahip, Kaydet);
                         m.exec(Secim->mapToGlobal(p));
                     });
    QObject::connect(Secim, &TcxCustomEdit::editValueChanged, Sahip, std::move(Yukle));
}

} // namespace GridGorunumleri
