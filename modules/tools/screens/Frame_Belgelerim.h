#pragma once
// "BELGELERİM": a browser of the shared or the personal documents folder, a file search below the
// folder on show, and new office documents. Every path the screen opens or lists stays inside the
// chosen documents folder.
#include "ui/framework/MurvaFrames.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class TDosyaAra;
class TKabukListesi;
class TKonumCubugu;

class TBelgelerim : public TOlcekliFrame {
    Q_OBJECT
public:
    TBelgelerim();
    ~TBelgelerim() override;

    TFrameKontrol* FrameKontrol1;
    // The two folders: the session settings', else the shared one under the data folder and the
    // user's documents folder of the desktop.
    static QString OrtakBelgelerimKlasoru();
    static QString YerelBelgelerimKlasoru();
    // Whether Yol lies in Klasor (or is it), after "." and ".." and links are resolved.
    static bool KlasorIcinde(const QString& Klasor, const QString& Yol);
    // The "Boyut" text of a size: whole KB, " KB" alone under 1 KB.
    static QString BoyutMetni(qint64 Bayt);
    // The search masks of a typed text.
    static QStringList AramaMaskeleri(const QString& Metin);

    // Opens a file or folder with the desktop's program; starts a program (the tests replace them).
    std::function<void(const QString& Yol)> DosyaAc;
    std::function<void(const QString& Program, const QStringList& Parametreler)> ProgramBaslat;

    // The folder chooser's folder on show; another folder below it (a typed or chosen location).
    void KlasorDegistir(const QString& Klasor);
    bool KonumaGit(const QString& Yol);
    QString Kok() const { return fKok; }
    QString GecerliKlasor() const { return fGecerli; }

    void btnBulClick();
    void btnBulIptalClick();
    void A1Click();         // "Aç"
    void KlasreGit1Click(); // "Klasöre Git"
    // The browse list's menu: "Aç" the selected items (files with the desktop's program, a folder
    // in the list), "Klasöre Git" the folder on show in the desktop's file manager.
    QMenu* pmListe() const { return fListeMenusu; }
    QStringList Secilenler() const;
    void SecilenleriAc();
    bool AramaSonuclariAcik() const;
    bool Ariyor() const;

    QComboBox* cbGorunum() const { return fGorunumSecici; }
    QComboBox* cbKlasor() const { return fKlasorSecici; }
    TKonumCubugu* eKonum() const { return fKonum; }
    QLineEdit* eAra() const { return fAra; }
    QPushButton* btnBul() const { return fBul; }
    QPushButton* btnBulIptal() const { return fBulIptal; }
    TKabukListesi* ShellListView1() const { return fListe; }
    TKabukListesi* lvSonuclar() const { return fSonuclar; }
    QStandardItemModel* Sonuclar() const { return fSonucModeli; }
    QAction* actYeniWord() const { return fWord; }
    QAction* actYeniExcel() const { return fExcel; }
    QAction* actYeniPowerpoint() const { return fPowerpoint; }

private:
    void Goster(const QString& Klasor);
    void AramaBasladi();
    void AramaModu(bool Sonuclar);
    QString SeciliKonum() const;
    QString SeciliDosya() const;

    QString fKok, fGecerli;
    bool fKapaniyor = false;
    std::unique_ptr<TDosyaAra> fArama;
    QComboBox *fGorunumSecici, *fKlasorSecici;
    TKonumCubugu* fKonum;
    QLineEdit* fAra;
    QPushButton *fBul, *fBulIptal;
    TKabukListesi *fListe, *fSonuclar;
    QFileSystemModel* fDosyalar;
    QStandardItemModel* fSonucModeli;
    QAction *fWord, *fExcel, *fPowerpoint;
    QMenu* fListeMenusu;
};
