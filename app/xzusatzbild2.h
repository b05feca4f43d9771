// The solution window: a small modal window showing the picture of one solution of the current
// figure, sized to the picture. Esc closes it; its pop-up menu copies or prints the picture.
#pragma once

#include <QDialog>
#include <QImage>
#include <string>

class QLabel;
class QMenu;
class QAction;

// Resource name of the picture to show; set by the main window before each window is created
// and kept afterwards.
extern std::string PictureName;

class Tzusatzbild2 : public QDialog {
public:
    static constexpr int DesignedWidth = 288;
    static constexpr int DesignedHeight = 223;

    explicit Tzusatzbild2(QWidget* parent = nullptr);
    ~Tzusatzbild2() override;

    // Controls with the designer's short names, kept for the same reason as the main window's
    // (app/pentomino.h).
    QLabel* I1 = nullptr;   // I1: the image, the picture unscaled from the top-left corner
    QMenu* PM1 = nullptr;   // PM1: the pop-up menu of a right click in the window
    QAction* M2 = nullptr;  // M2: PM1's hidden item "ende", Esc: M2Click
    QAction* M11 = nullptr; // M11: PM1's item "Bild kopieren": copyPicture
    QAction* M1 = nullptr;  // M1: PM1's item "Bild drucken": printPicture

    // Each runs guarded once, where the constructor binds it.
    void FormCreate();   // caption, picture, size and placement; runs in the constructor
    void M2Click();      // close the window
    void copyPicture();  // the picture to the clipboard
    void printPicture(); // the picture to a printer the user chooses

    const QImage& picture() const { return m_picture; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadPicture(const std::string& name);
    void keepOnScreen();

    QImage m_picture;
    bool m_placed = false;
};

// The unit's reference to the open window (null when none is open).
extern Tzusatzbild2* zusatzbild2;
