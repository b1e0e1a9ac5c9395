#pragma once
// Precompiled Qt headers shared by the core library.
#include <QtCore>
#include <QtGui>
#include <QtSql>
#include <QtWidgets>
