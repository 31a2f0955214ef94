#pragma once
// The message window: writes a new message, or shows a thread with its history and sends replies
// and invitations to it. Each window is a top-level window with its own taskbar button; several
// may be open at once and each stays until the user closes it.
#include "core/db/Iletiler.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TcxGridTableView;

namespace fb {
class Database;
} // namespace fb

class TIletiDetay_Sanal : public QWidget {
    Q_OBJECT
public:
    // Db: the firm-year database of the messages; Yonetim: the management database of the users.
    TIletiDetay_Sanal(fb::Database* Db, fb::Database* Yonetim, QWidget* parent = nullptr);
    ~TIletiDetay_Sanal() override;

    // The windows open now.
    static QList<TIletiDetay_Sanal*> AcikPencereler();
    // The user the window writes as (the logged-in user by default).
    Iletiler::TKullanici Kullanici;

    void YeniIletiModu();
    // Shows the message of the id and its thread; marks it read when it is the user's.
    void IletiyiGoster(int IletiID);
    // Reloads the thread's history (a new message arrived in it).
    void IletiTablosuDegisti();
    // Whether the window shows that message or that thread.
    bool Gosteriyor(int IletiID, int OrjinalIletiID) const;

    void Gonder();
    void KonuyaDahilEt();

    int MesajID() const { return fMesajID; }
    int OrjinalMesajID() const { return fOrjinalMesajID; }
    bool YeniIleti() const { return fMesajID < 0; }
    // Raised when the window becomes the active one (the main window stops its flashing).
    std::function<void()> OnEtkinlesti;
    // What the shell does when any message window it opens comes to the front (set by the shell).
    static inline std::function<void()> OnPencereEtkinlesti;

    QComboBox* cbKime() const { return fKime; }
    QLabel* lblKime() const { return fKimeEtiket; }
    QLineEdit* eKonu() const { return fKonu; }
    QPlainTextEdit* mMesaj() const { return fMesaj; }
    QGroupBox* grpMesaj() const { return fMesajGrubu; }
    TcxGridTableView* grGecmis() const { return fGecmis; }
    QLabel* imgResim() const { return fResim; }
    QPushButton* btnGonder() const { return fGonder; }
    QPushButton* btnBul() const { return fBul; }
    QPushButton* btnDisaAktar() const { return fDisaAktar; }
    QPushButton* btnKonuyaDahilEt() const { return fDahilEt; }
    // The colour of the user's own lines in the history.
    static QColor KendiRengi();

protected:
    void changeEvent(QEvent* e) override;

private:
    void KullanicilariDoldur();
    void KonuGorunumu();
    void GecmisiYukle();
    void GecmiseEkle(const QString& Gonderen, const QString& Mesaj, TDateTime Zaman, const QString& Alici);
    bool Uyar(bool Kosul, const QString& Metin, const QString& Baslik, QWidget* Odak);
    Iletiler::TKullanici SeciliKullanici() const;

    fb::Database* fDb;
    fb::Database* fYonetim;
    int fMesajID = -1, fOrjinalMesajID = -1;
    QLabel* fKimeEtiket;
    QComboBox* fKime;
    QLineEdit* fKonu;
    TcxGridTableView* fGecmis;
    QGroupBox* fMesajGrubu;
    QPlainTextEdit* fMesaj;
    QLabel* fResim;
    QPushButton *fGonder, *fBul, *fDisaAktar, *fDahilEt;
};

// Whether every typed word occurs in the name (Turkish letter case ignored).
bool IletiKullaniciEslesir(const QString& Ad, const QString& Yazilan);

// A new-message window (one per call), shown without blocking.
TIletiDetay_Sanal* YeniIletiFormuAc(fb::Database* Db);
// A window showing the message of the id and its thread, shown without blocking.
TIletiDetay_Sanal* IletiFormuAc(int IletiID, fb::Database* Db);
