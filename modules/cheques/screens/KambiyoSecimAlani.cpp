/*
 * Ties a line edit to a modal pick list filled from the company database. The field's button and
 * the end of editing both lead to ListedenSec, and the kvSecimAcik property on the field keeps the
 * end of editing from opening a second list while one is up. Without a company database nothing
 * opens.
 */
#include "modules/cheques/screens/KambiyoSecimAlani.h"

#include "core/lib/KitaplikOturum.h"
#include "ui/framework/KodGirisi.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace KambiyoEkranlari {

using namespace KambiyoSecimleri;

bool ListedenSec(QLineEdit* Editor, TSecimListesi Liste) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!Editor || !db) return false;
    // While the list is open, leaving the field asks for nothing more.
    Editor->setProperty("kvSecimAcik", true);
    // The list runs its own event loop, in which the field can be destroyed. The guarded pointer
    // is null then, and the function returns without touching the field.
    QPointer<QLineEdit> e(Editor);
    KodGirisi::TKodSecimListesi liste(Baslik(Liste), Basliklar(Liste), Satirlar(*db, Liste),
                                      Editor->window());
    liste.SetAramaMetni(Editor->text().trimmed());
    const bool secildi = liste.exec() == QDialog::Accepted && !liste.SecilenKod().isEmpty();
    if (!e) return secildi;
    if (secildi) e->setText(liste.SecilenKod());
    e->setProperty("kvSecimAcik", false);
    // Back to the field once the focus change that left it has run its course.
    e->setFocus();
    QTimer::singleShot(0, e, [e] {
        if (e) e->setFocus();
    });
    return secildi;
}

void SecimAlaniBagla(QLineEdit* Editor, TSecimListesi Liste) {
    QAction* dugme = Editor->addAction(Editor->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                       QLineEdit::TrailingPosition);
    dugme->setObjectName(Editor->objectName() + QStringLiteral("Liste"));
    QObject::connect(dugme, &QAction::triggered, Editor, [Editor, Liste] { ListedenSec(Editor, Liste); });
    QObject::connect(Editor, &QLineEdit::editingFinished, Editor, [Editor, Liste] {
        fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
        // A field that ends its editing while hidden, as when its dialog has been closed, opens no
        // list.
        if (!db || Editor->property("kvSecimAcik").toBool() || !Editor->isVisible()) return;
        if (!Gecerli(*db, Liste, Editor->text())) ListedenSec(Editor, Liste);
    });
}

} // namespace KambiyoEkranlari
