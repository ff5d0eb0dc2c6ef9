// SPDX-FileCopyrightText: 2026 Zorvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClassWindow.h"

#include "common/core/Platform.h"
#include "progress/windows/ProgressCharts.h"
#include "progress/windows/ProgressWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tallowin::progress {

namespace {

enum Column { PupilColumn, WeekColumn, RecentColumn, RightColumn, SecondsColumn, LastColumn };

} // namespace

ClassWindow::ClassWindow(Platform &platform, std::unique_ptr<ClassStore> store, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_store(std::move(store))
{
    setObjectName(QStringLiteral("ClassWindow"));
    //: The window title of the teacher's view of the class record
    setWindowTitle(tr("Tallowin class record"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    //: Names the list of the teacher's classes
    auto *classLabel = new QLabel(tr("&Class:"), this);
    ClassBox = new QComboBox(this);
    ClassBox->setObjectName(QStringLiteral("ClassBox"));
    classLabel->setBuddy(ClassBox);
    top->addWidget(classLabel);
    top->addWidget(ClassBox, 1);
    layout->addLayout(top);
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Summary->setWordWrap(true);
    layout->addWidget(Summary);

    PupilList = new QTreeWidget(this);
    PupilList->setObjectName(QStringLiteral("PupilList"));
    PupilList->setRootIsDecorated(false);
    PupilList->setHeaderLabels({
        //: A column: the pupil's login
        tr("Pupil"),
        //: A column: answers since Monday
        tr("This week"),
        //: A column: answers in the last 26 weeks
        tr("26 weeks"),
        //: A column: the share of right answers in the last 26 weeks
        tr("Right"),
        //: A column: seconds per answer in the last 26 weeks
        tr("Seconds per answer"),
        //: A column: the day of the pupil's last practice
        tr("Last practice"),
    });
    //: The list of the class's pupils; a pupil's charts open with Enter or a double click
    PupilList->setAccessibleName(tr("Pupils of the class"));
    layout->addWidget(PupilList, 1);

    auto *grids = new QHBoxLayout;
    AdditionGrid = new FactGrid(this);
    AdditionGrid->setObjectName(QStringLiteral("AdditionGrid"));
    MultiplicationGrid = new FactGrid(this);
    MultiplicationGrid->setObjectName(QStringLiteral("MultiplicationGrid"));
    grids->addWidget(AdditionGrid);
    grids->addWidget(MultiplicationGrid);
    layout->addLayout(grids);
    //: Explains the two tables of the teacher's view
    auto *key
        = new QLabel(tr("The tables sum the whole class's last 26 weeks: the darker a sum, the more often "
                        "it was missed and the longer it took to find. Open a pupil's own charts with a "
                        "double click or Enter on their line."),
            this);
    key->setWordWrap(true);
    layout->addWidget(key);

    auto *buttons = new QHBoxLayout;
    //: Saves every answer of the chosen class as a CSV file
    ExportButton = new QPushButton(tr("Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(ExportButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    m_classes = m_store->classes();
    for (const ClassOfTeacher &taught : std::as_const(m_classes))
        ClassBox->addItem(taught.name);
    connect(ClassBox, &QComboBox::currentIndexChanged, this, [this] { showClass(QDate::currentDate()); });
    connect(PupilList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { showPupil(item); });
    connect(ExportButton, &QPushButton::clicked, this, &ClassWindow::exportClicked);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    showClass(QDate::currentDate());
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::showClass(const QDate &today)
{
    PupilList->clear();
    const int index = ClassBox->currentIndex();
    if (index < 0 || index >= m_classes.size()) {
        Summary->setText(tr("You teach no class in the class record."));
        ProgressSummary none;
        ProgressWindow::showTable(AdditionGrid, Operation::Addition, none);
        ProgressWindow::showTable(MultiplicationGrid, Operation::Multiplication, none);
        return;
    }
    const QLocale locale;
    //: In the column "Last practice": the pupil has not practised yet
    const QString never = tr("never");
    const ClassOfTeacher &taught = m_classes.at(index);
    ProgressSummary facts;
    const QList<PupilLine> lines = m_store->pupils(taught.id, today, &facts);
    int week = 0;
    for (const PupilLine &line : lines) {
        week += line.thisWeek;
        auto *item = new QTreeWidgetItem(PupilList,
            {line.login, locale.toString(line.thisWeek), locale.toString(line.recent.answers),
                line.recent.answers > 0
                    ? QStringLiteral("%1 %").arg(std::lround(line.recent.shareRight() * 100))
                    : QString(),
                line.recent.answers > 0 ? locale.toString(line.recent.secondsPerAnswer(), 'f', 1) : QString(),
                line.lastPractice.isValid() ? locale.toString(line.lastPractice.date(), QLocale::ShortFormat)
                                            : never});
        for (int column = WeekColumn; column <= SecondsColumn; ++column)
            item->setTextAlignment(column, Qt::AlignRight);
    }
    PupilList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    //: %1 is the class's name, %2 its number of pupils, %3 the class's answers since Monday
    Summary->setText(tr("Class %1: %2 pupils, %3 answers this week")
            .arg(taught.name)
            .arg(locale.toString(int(lines.size())))
            .arg(locale.toString(week)));
    ProgressWindow::showTable(AdditionGrid, Operation::Addition, facts);
    ProgressWindow::showTable(MultiplicationGrid, Operation::Multiplication, facts);
}

ProgressWindow *ClassWindow::showPupil(QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    const QString login = item->text(PupilColumn);
    // No file of this computer: the pupil's record is the server's, with nothing to export or clear here.
    m_pupilWindow = std::make_unique<ProgressWindow>(m_platform, QString());
    m_pupilWindow->present(m_store->pupilSummary(login));
    m_pupilWindow->ExportButton->hide();
    m_pupilWindow->ClearButton->hide();
    //: The title of one pupil's charts; %1 is the pupil's login
    m_pupilWindow->setWindowTitle(tr("Tallowin progress of %1").arg(login));
    m_pupilWindow->show();
    return m_pupilWindow.get();
}

void ClassWindow::exportClicked()
{
    const int index = ClassBox->currentIndex();
    if (index < 0 || index >= m_classes.size())
        return;
    //: Caption of the dialog that asks where to save the class's answers
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the class"),
        QDir::home().filePath(QStringLiteral("tallowin-class.csv")), tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        exportTo(path);
}

bool ClassWindow::exportTo(const QString &path)
{
    const int index = ClassBox->currentIndex();
    QSaveFile file(path);
    const bool saved = index >= 0 && index < m_classes.size() && file.open(QIODevice::WriteOnly)
        && m_store->exportCsv(m_classes.at(index).name, file) && file.commit();
    //: %1 is the file's full path
    m_platform.message(this,
        saved ? tr("The class was saved to %1.").arg(path)
              : tr("The class could not be saved to %1.").arg(path));
    return saved;
}

} // namespace tallowin::progress
