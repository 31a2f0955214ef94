#pragma once
// The SQL console "VERİ YÖNETİCİSİ": any SQL against the open firm-year database in a transaction
// of its own, parameters, timings, query files, XML export and restore, and the data version reset.
#include "modules/datamanager/SQLKonsolu.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <memory>

class QCheckBox;
class QCompleter;
class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class TBulDegistirPaneli;
class TSonucModeli;

namespace MurvaSynSQL {
class TSQLRenklendirici;
struct TTamamlamaOgesi;
} // namespace MurvaSynSQL

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

// The console's SQL editor: a plain text editor with the line numbers in a gutter on its left.
class TSQLEditoru : public QPlainTextEdit {
public:
    explicit TSQLEditoru(QWidget* parent = nullptr);

    QWidget* SatirNumaralari() const { return fSatirNumaralari; }
    // Wide enough for the largest line number of the text, and never for fewer than three digits.
    int SatirNumarasiGenisligi() const;
    // The line numbers the gutter shows (1-based) with the top of each in gutter coordinates.
    QList<QPair<int, int>> GorunenSatirlar() const;
    void SatirNumaralariniCiz(QPaintEvent* e);

    // The completion list over this editor: while it is open, the keys that choose from it or
    // close it are its own.
    QWidget* TamamlamaListesi = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void GenislikGuncelle();

    QWidget* fSatirNumaralari;
};

class TVeriYonetici_Sanal : public QWidget {
public:
    explicit TVeriYonetici_Sanal(fb::Database* Db, QWidget* parent = nullptr);
    ~TVeriYonetici_Sanal() override;

    static constexpr const char* EkranAdi = "TVeriYonetici_Sanal";

    QString SorguDosyasiAdi;
    QString SorguIcinSecilenTablo = QStringLiteral("Tablo");

    // Runs the editor text: a script part by part, or one statement with its parameters and
    // timings into the result grid. False when nothing ran or the statement failed.
    bool Calistir();
    void Yeni();
    // A table picked from the list: a new query "SELECT * FROM" it, not run.
    void TabloSec(QListWidgetItem* Oge);
    bool SorguAc(const QString& Yol);
    bool SorguKaydet(const QString& Yol);
    void TumDegisiklikleriKaydet(); // commits the console's own transaction
    void DegisiklikleriIptalEt();   // rolls it back
    bool YedektenGeriYukle(const QString& Yol);
    void VerileriAktar(const QString& Yol, int Duzen);
    void VersiyonKucult();
    void PlaniGoster(); // the statement's plan into the message memo
    void KodOlustur();  // the editor text as program code on the clipboard
    void TabloListesiniDoldur();
    void ParametreleriEsle();
    // What Ctrl+Space offers at the caret: a table's columns after its name or "name.", else the
    // fixed vocabulary and the table names.
    QList<MurvaSynSQL::TTamamlamaOgesi> TamamlamaOgeleri() const;
    QStringList TamamlamaListesi() const; // the words of the above
    QCompleter* Tamamlayici() const { return fTamamlayici; }
    void TamamlamaGoster();
    // Ctrl+Shift+Space: the parameters of a function of the vocabulary as a hint at the caret.
    static QString ParametreIpucu(const QString& Kelime);
    void ParametreIpucuGoster(const QString& Kelime);

    TSQLEditoru* Editor() const { return fEditor; }
    QTableWidget* Parametreler() const { return fParametreler; }
    QPlainTextEdit* Mesaj() const { return fMesaj; }
    QLabel* lblSorguDurumu() const { return fDurum; }
    // The result rows the grid holds; with "Hızlı Mod" only those it has shown so far.
    QStandardItemModel* Sonuc() const;
    QListWidget* TabloListesi() const { return fTablolar; }
    QCheckBox* SistemTablolari() const { return fSistem; }
    QCheckBox* HizliMod() const { return fHizliMod; }
    QTableView* SonucGrid() const { return fSonucGrid; }
    QLabel* KayitKonumu() const { return fKayitKonumu; }
    TBulDegistirPaneli* BulPaneli() const { return fBul; }
    MurvaSynSQL::TSQLRenklendirici* Renklendirici() const { return fRenklendirici; }
    // The editor's pop-up menu: editing, find and replace, the plan and the code snippet.
    QMenu* EditorMenusu();
    bool SonucDuzenlenebilir() const { return !fAnahtar.isEmpty(); }
    fb::Transaction* Islem() const { return fIslem.get(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // On show the table list is read again and the editor of the "SORGU" tab gets the focus; on
    // close the result and its columns go.
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void SonucHucresiDegisti(int Satir, int Sutun);
    // The navigator's "[RecordIndex] / [RecordCount]" under the result grid.
    void KayitKonumunuGoster();
    // The error in the message memo and the status label; the faulty word of the statement SQL
    // selected in the editor, white on red until the caret moves.
    void HataGoster(const QString& Metin, const QString& SQL, int Bas);
    void HataIsaretiniKaldir();
    // The typed part of the word before the caret, back to the previous word end or tab.
    QString KelimeBasi() const;
    void TamamlamaTusu(const QKeyEvent* k);

    fb::Database* fDb;
    std::unique_ptr<fb::Transaction> fIslem;
    TSQLEditoru* fEditor;
    QTableWidget* fParametreler;
    QPlainTextEdit* fMesaj;
    QLabel* fDurum;
    QLabel* fKursor;
    QLabel* fKayitKonumu;
    TSonucModeli* fSonuc;
    QTableView* fSonucGrid;
    QListWidget* fTablolar;
    QCheckBox* fSistem;
    QCheckBox* fTumAlanlar;
    QCheckBox* fHizliMod;
    QTabWidget* fSekmeler;
    QCompleter* fTamamlayici;
    QTimer* fNoktaZamanlayici;
    TBulDegistirPaneli* fBul;
    MurvaSynSQL::TSQLRenklendirici* fRenklendirici;
    QStringList fAnahtar, fKolonlar, fTabloIsimleri;
    QList<bool> fSayisal; // per result column: a number
    QString fSonucTablosu;
    bool fDolduruluyor = false;
    bool fHataIsaretli = false;
    QPalette fEditorPaleti;
};

// The console's one instance, created on first use over the firm-year database; nullptr (and a
// message) for a user without the right to the screen.
TVeriYonetici_Sanal* VeriYonetici_SanalOrnegi(fb::Database* Db);
