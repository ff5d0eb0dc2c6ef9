<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>GameMenu</name>
    <message>
        <source>Game</source>
        <extracomment>The menu bar&apos;s one menu, with Help, About and Exit</extracomment>
        <translation>Jeu</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>File missing</source>
        <extracomment>The help file is not where the program looks for it</extracomment>
        <translation>Fichier manquant</translation>
    </message>
    <message>
        <source>No program on this computer can open the help file %1.</source>
        <extracomment>%1 is the help file&apos;s full path</extracomment>
        <translation>Aucun programme de cet ordinateur ne peut ouvrir le fichier d’aide %1.</translation>
    </message>
</context>
<context>
    <name>OptionsEntries</name>
    <message>
        <source>Please select at least one question type.</source>
        <translation>Choisis au moins un type de calcul.</translation>
    </message>
    <message>
        <source>Please enter a valid time limit</source>
        <translation>Écris une durée valable pour le chrono</translation>
    </message>
    <message numerus="yes">
        <source>Time limit can be at least %n secs.</source>
        <extracomment>%n is the shortest time limit in seconds, 5</extracomment>
        <translation>
            <numerusform>Le chrono doit être d’au moins %n seconde.</numerusform>
            <numerusform>Le chrono doit être d’au moins %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>  ? is : </source>
        <extracomment>Over the four answer choices: the hidden digit is ... Keep the &quot;?&quot;, the two spaces before it (they put it where the &quot;??&quot; of the two-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation>  ? est&#xa0;: </translation>
    </message>
    <message>
        <source> ?? is : </source>
        <extracomment>Over the four answer choices: the two hidden digits are ... Keep the &quot;??&quot;, the space before it (it puts the &quot;??&quot; where the &quot;?&quot; of the one-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation> ?? est&#xa0;: </translation>
    </message>
</context>
<context>
    <name>SettingsKey</name>
    <message>
        <source>The setting &quot;%1&quot; is not a whole number and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>Le réglage «&#xa0;%1&#xa0;» n’est pas un nombre entier et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not a text and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>Le réglage «&#xa0;%1&#xa0;» n’est pas un texte et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not binary data and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>Le réglage «&#xa0;%1&#xa0;» ne contient pas de données binaires et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds more data than expected and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>Le réglage «&#xa0;%1&#xa0;» contient plus de données que prévu et ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>subtraction</source>
        <translation>soustraction</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>division</source>
        <translation>division</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>premier nombre</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>deuxième nombre</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>somme</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>différence</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>multiplicande</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicateur</translation>
    </message>
    <message>
        <source>first partial product</source>
        <translation>premier produit partiel</translation>
    </message>
    <message>
        <source>second partial product</source>
        <translation>deuxième produit partiel</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produit</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>diviseur</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quotient</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividende</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>première différence</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>reste</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>hidden digit</source>
        <translation>chiffre caché</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Spoken: %1 names a number or a score (&quot;sum&quot;, &quot;Right&quot;), %2 is its value (&quot;5, 7&quot;, &quot;3&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + read aloud</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - read aloud</extracomment>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x read aloud, as in &quot;3 times 4&quot;</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>your answer: %1</source>
        <extracomment>The digits typed as the answer, spoken; %1 is the digits, or the word for none</extracomment>
        <translation>ta réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Spoken name of a line drawn under numbers in a written-out sum</extracomment>
        <translation>trait</translation>
    </message>
    <message>
        <source>bracket</source>
        <extracomment>Spoken name of the stroke between divisor and dividend in a long division</extracomment>
        <translation>potence</translation>
    </message>
    <message numerus="yes">
        <source>red mark over %n hidden digit(s)</source>
        <extracomment>Spoken name of the red mark; %n is how many digits it covers (1 or 2)</extracomment>
        <translation>
            <numerusform>marque rouge sur %n chiffre caché</numerusform>
            <numerusform>marque rouge sur %n chiffres cachés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Choices for the %n hidden digit(s)</source>
        <extracomment>Spoken name of the answer choices; %n is how many digits they fill in (1 or 2). With one digit the count may be left out: &quot;Choices for the hidden digit&quot;</extracomment>
        <translation>
            <numerusform>Choix pour le chiffre caché</numerusform>
            <numerusform>Choix pour les %n chiffres cachés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n second(s)</source>
        <extracomment>Spoken countdown; %n is the seconds left</extracomment>
        <translation>
            <numerusform>Temps restant&#xa0;: %n seconde</numerusform>
            <numerusform>Temps restant&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>%1 %2 %3: %4</source>
        <extracomment>A cell&apos;s spoken name, as &quot;3 times 4: 12&quot;: %1 and %3 are the numbers heading its row and column, %2 the operation in words, %4 what the cell shows</extracomment>
        <translation>%1 %2 %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>Spoken for a cell whose number is still hidden</extracomment>
        <translation>caché</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x of a multiplication table read aloud, as in &quot;3 times 4: 12&quot;</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + of an addition table read aloud, as in &quot;3 plus 4: 7&quot;</extracomment>
        <translation>plus</translation>
    </message>
</context>
<context>
    <name>tallowin::PlayerChooser</name>
    <message>
        <source>Who is playing?</source>
        <extracomment>Title and question of the small window that opens each game when the account has players</extracomment>
        <translation>Qui joue ?</translation>
    </message>
    <message>
        <source>Set by the administrator</source>
        <extracomment>Tooltip and screen reader description of a setting a school or parent fixed</extracomment>
        <translation>Défini par l’administrateur</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::QuestionArea</name>
    <message>
        <source>Question</source>
        <extracomment>Spoken name of the area that shows the written-out sum</extracomment>
        <translation>Calcul</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm1</name>
    <message>
        <source>Check</source>
        <extracomment>Button that judges the answer</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Button that opens the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Button that shows the program&apos;s name, version and maker</extracomment>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Right :</source>
        <extracomment>Score: how many answers were right; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Juste&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong :</source>
        <extracomment>Score: how many answers were wrong; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Faux&#xa0;:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>Score: how many answers in all; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Time left :</source>
        <extracomment>Seconds left for this question; the seconds stand after it. Before the colon, your language&apos;s spacing (none in most languages, a no-break space in French)</extracomment>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Spoken name of the &quot;?&quot; button that opens the help</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Enter checks the answer</source>
        <extracomment>Enter is the key on the keyboard</extracomment>
        <translation>Entrée vérifie la réponse</translation>
    </message>
    <message>
        <source>Up and Down move the choice</source>
        <extracomment>Up and Down are the arrow keys</extracomment>
        <translation>Haut et Bas changent le choix</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Spoken name of the panel with the counts of right and wrong answers</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Spoken before the count of right answers</extracomment>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken before the count of wrong answers</extracomment>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Spoken before the count of all answers</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>The answer is </source>
        <extracomment>The right answer&apos;s digits follow, after the space</extracomment>
        <translation>La réponse est </translation>
    </message>
    <message>
        <source>That is right</source>
        <extracomment>Spoken when the answer is right</extracomment>
        <translation>C&apos;est juste</translation>
    </message>
    <message>
        <source>That is wrong</source>
        <extracomment>Spoken when the answer is wrong, besides the beep</extracomment>
        <translation>C&apos;est faux</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a question have run out on an answer not right</extracomment>
        <translation>Le temps est écoulé</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm2</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Addition questions</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Subtraction questions</source>
        <translation>Soustractions</translation>
    </message>
    <message>
        <source>Multiplication questions</source>
        <translation>Multiplications</translation>
    </message>
    <message>
        <source>Division questions</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Show right answer </source>
        <extracomment>After a wrong answer, show the right one</extracomment>
        <translation>Voir la solution </translation>
    </message>
    <message>
        <source>Time limit</source>
        <extracomment>Each question must be answered within the seconds typed beside it</extracomment>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Time limit in seconds</source>
        <translation>Chrono en secondes</translation>
    </message>
    <message>
        <source>secs</source>
        <extracomment>Short for seconds, after the box where the time limit is typed</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>The answer is picked from four choices instead of typed</extracomment>
        <translation>Choisir la réponse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Infos</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>site&#xa0;:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail&#xa0;:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm1</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that leaves the table and goes back to the settings</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Above the number the player must find in the table</extracomment>
        <translation>Trouve</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Spoken name of the grid of hidden numbers</extracomment>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <extracomment>Spoken name of the number to find; %1 is the number</extracomment>
        <translation>Trouve&#xa0;: %1</translation>
    </message>
    <message>
        <source>Move to a hidden cell that holds the number to find: the arrow keys, Home, End, Page Up and Page Down choose each hidden cell they move onto</source>
        <extracomment>Home, End, Page Up and Page Down are keys on the keyboard</extracomment>
        <translation>Va sur une case cachée qui contient le nombre à trouver&#xa0;: les flèches, Début, Fin, Page précédente et Page suivante choisissent chaque case cachée où elles vont</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>Spoken after a right choice; %1 is the number the cell now shows</extracomment>
        <translation>Juste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken after a wrong choice, besides the beep</extracomment>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a target have run out, besides the beep</extracomment>
        <translation>Le temps est écoulé</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm2</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program
----------
Button that ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Choose numbers to include at the top:</source>
        <translation>Choisis les nombres du haut&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers at the top</source>
        <translation>Nombres du haut</translation>
    </message>
    <message>
        <source>top %1</source>
        <extracomment>Spoken name of a box that puts a number at the top of the table; %1 is the number</extracomment>
        <translation>haut %1</translation>
    </message>
    <message>
        <source>Choose numbers to include at the left:</source>
        <translation>Choisis les nombres de gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers at the left</source>
        <translation>Nombres de gauche</translation>
    </message>
    <message>
        <source>left %1</source>
        <extracomment>Spoken name of a box that puts a number at the left of the table; %1 is the number</extracomment>
        <translation>gauche %1</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Opération&#xa0;:</translation>
    </message>
    <message>
        <source>Operation</source>
        <extracomment>Spoken name of the drop-down list of + and x</extracomment>
        <translation>Opération</translation>
    </message>
    <message>
        <source>+ for an addition table, x for a multiplication table</source>
        <extracomment>Keep the signs + and x: they are what the list shows</extracomment>
        <translation>+ pour une table d’addition, x pour une table de multiplication</translation>
    </message>
    <message>
        <source>answering wrong cancels the last right answer</source>
        <translation>une erreur efface la dernière bonne réponse</translation>
    </message>
    <message>
        <source>set time limit (for each answer)</source>
        <translation>chrono (pour chaque réponse)</translation>
    </message>
    <message>
        <source>Seconds for each answer</source>
        <translation>Secondes pour chaque réponse</translation>
    </message>
    <message>
        <source> sec</source>
        <extracomment>Short for seconds, after the box where the seconds are typed; it starts with a space</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Commencer</translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the top</source>
        <translation>
            <numerusform>Choisis au moins %n nombre du haut</numerusform>
            <numerusform>Choisis au moins %n nombres du haut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the left</source>
        <translation>
            <numerusform>Choisis au moins %n nombre de gauche</numerusform>
            <numerusform>Choisis au moins %n nombres de gauche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time limit should be at least %n seconds</source>
        <translation>
            <numerusform>Le chrono doit être d’au moins %n seconde</numerusform>
            <numerusform>Le chrono doit être d’au moins %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Infos</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>site&#xa0;:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail&#xa0;:  info@zorvane.test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm4</name>
    <message>
        <source>You won!</source>
        <extracomment>Title of the window that shows when every cell is found</extracomment>
        <translation>Gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations. You won ! </source>
        <translation>Bravo&#xa0;! Tu as gagné&#xa0;! </translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>Play with same settings</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Play with new settings</source>
        <translation>Nouveaux choix</translation>
    </message>
    <message>
        <source>Three buttons: %1, %2, %3</source>
        <extracomment>Spoken when the window opens; %1, %2 and %3 are the buttons&apos; captions</extracomment>
        <translation>Trois boutons&#xa0;: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ClassWindow</name>
    <message>
        <source>Tallowin class record</source>
        <extracomment>The window title of the teacher&apos;s view of the class record</extracomment>
        <translation>Relevé de classe Tallowin</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <extracomment>Names the list of the teacher&apos;s classes</extracomment>
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column: the pupil&apos;s login</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>A column: answers since Monday</extracomment>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>26 weeks</source>
        <extracomment>A column: answers in the last 26 weeks</extracomment>
        <translation>26 semaines</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column: the share of right answers in the last 26 weeks</extracomment>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <extracomment>A column: seconds per answer in the last 26 weeks</extracomment>
        <translation>Secondes par réponse</translation>
    </message>
    <message>
        <source>Last practice</source>
        <extracomment>A column: the day of the pupil&apos;s last practice</extracomment>
        <translation>Dernier entraînement</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <extracomment>The list of the class&apos;s pupils; a pupil&apos;s charts open with Enter or a double click</extracomment>
        <translation>Élèves de la classe</translation>
    </message>
    <message>
        <source>The tables sum the whole class&apos;s last 26 weeks: the darker a sum, the more often it was missed and the longer it took to find. Open a pupil&apos;s own charts with a double click or Enter on their line.</source>
        <extracomment>Explains the two tables of the teacher&apos;s view</extracomment>
        <translation>Les tables additionnent les 26 dernières semaines de toute la classe : plus un calcul est foncé, plus il a été manqué souvent et plus il a fallu de temps pour le trouver. Ouvrez les graphiques d&apos;un élève par un double clic ou Entrée sur sa ligne.</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves every answer of the chosen class as a CSV file</extracomment>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>You teach no class in the class record.</source>
        <translation>Vous n&apos;avez aucune classe dans le relevé de classe.</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>In the column &quot;Last practice&quot;: the pupil has not practised yet</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Class %1: %2 pupils, %3 answers this week</source>
        <extracomment>%1 is the class&apos;s name, %2 its number of pupils, %3 the class&apos;s answers since Monday</extracomment>
        <translation>Classe %1 : %2 élèves, %3 réponses cette semaine</translation>
    </message>
    <message>
        <source>Tallowin progress of %1</source>
        <extracomment>The title of one pupil&apos;s charts; %1 is the pupil&apos;s login</extracomment>
        <translation>Progrès Tallowin de %1</translation>
    </message>
    <message>
        <source>Export the class</source>
        <extracomment>Caption of the dialog that asks where to save the class&apos;s answers</extracomment>
        <translation>Exporter la classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>La classe a été enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The class could not be saved to %1.</source>
        <translation>La classe n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::PlayersWindow</name>
    <message>
        <source>Players</source>
        <extracomment>Title of the window where a grown-up names the children who share the account</extracomment>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Children who share this account each choose their name when a game starts, and keep their own settings and record.</source>
        <extracomment>Explains the Players window</extracomment>
        <translation>Les enfants qui partagent ce compte choisissent leur nom au début de chaque jeu et gardent leurs propres réglages et leur propre relevé.</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the box where a player&apos;s name is typed</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds a player with the name typed</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Gives the chosen player the name typed</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove...</source>
        <extracomment>Removes the chosen player; the program asks first</extracomment>
        <translation>Retirer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please type the player&apos;s name.</source>
        <translation>Veuillez taper le nom du joueur.</translation>
    </message>
    <message>
        <source>A name can be at most %1 characters long.</source>
        <extracomment>%1 is the longest a name may be, in characters</extracomment>
        <translation>Un nom peut compter au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A name can only be one line of text.</source>
        <translation>Un nom ne peut tenir que sur une ligne de texte.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Il y a déjà un joueur appelé %1.</translation>
    </message>
    <message>
        <source>The players could not be saved.</source>
        <translation>Les joueurs n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Please choose a player in the list first.</source>
        <translation>Veuillez d’abord choisir un joueur dans la liste.</translation>
    </message>
    <message>
        <source>Remove the player %1? Their settings are deleted; their record of practice is kept.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Retirer le joueur %1 ? Ses réglages seront supprimés, son relevé des exercices sera gardé.</translation>
    </message>
    <message>
        <source>Delete the record of practice of %1 as well? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Effacer aussi le relevé des exercices de %1 ? Il ne pourra pas être récupéré.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Addition table</source>
        <translation>Table d&apos;addition</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Table de multiplication</translation>
    </message>
    <message>
        <source>Tallowin progress</source>
        <extracomment>The progress program&apos;s window title</extracomment>
        <translation>Progrès Tallowin</translation>
    </message>
    <message>
        <source>Days and weeks</source>
        <extracomment>A tab: how much was practised on each day and in each week</extracomment>
        <translation>Jours et semaines</translation>
    </message>
    <message>
        <source>Right and speed</source>
        <extracomment>A tab: the share of right answers and the seconds per answer, week by week</extracomment>
        <translation>Juste et vitesse</translation>
    </message>
    <message>
        <source>The darker a sum, the more often it was missed and the longer it took to find. The number in a square is how often it was chosen wrongly.</source>
        <extracomment>Explains the colours and numbers of the two tables</extracomment>
        <translation>Plus un calcul est foncé, plus il a été raté et plus il a pris de temps. Le nombre dans une case dit combien de fois elle a été mal choisie.</translation>
    </message>
    <message>
        <source>Tables</source>
        <extracomment>A tab: the table game&apos;s addition and multiplication tables</extracomment>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Hidden digits</source>
        <translation>Chiffres cachés</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ratées</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Hardest sums</source>
        <extracomment>The list of the drill&apos;s sums and hidden places that went wrong most often</extracomment>
        <translation>Calculs les plus durs</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves the whole record as a CSV file</extracomment>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <extracomment>Deletes the whole record; the program asks twice first</extracomment>
        <translation>Effacer le relevé...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No practice has been recorded yet.</source>
        <translation>Aucun exercice n&apos;a encore été noté.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: this user may not open it or its folder.</source>
        <translation>Le relevé des exercices ne peut pas être lu&#xa0;: cet utilisateur n&apos;a pas le droit de l&apos;ouvrir, ni d&apos;ouvrir son dossier.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: its folder or disk is read-only, and the record needs to write beside itself to read its last answers.</source>
        <translation>Le relevé des exercices ne peut pas être lu&#xa0;: son dossier ou son disque est en lecture seule, et le relevé doit pouvoir écrire à côté de lui pour lire ses dernières réponses.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: the file is damaged. The next answer a game records puts it aside and starts a fresh record with all that can still be read of it.</source>
        <translation>Le relevé des exercices ne peut pas être lu&#xa0;: le fichier est endommagé. La prochaine réponse notée par un jeu le met de côté et commence un nouveau relevé avec tout ce qui peut encore en être lu.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: something that is not a file is in its place.</source>
        <translation>Le relevé des exercices ne peut pas être lu&#xa0;: à sa place se trouve quelque chose qui n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read.</source>
        <translation>Le relevé des exercices ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Answers from %2 to %3: %1</source>
        <extracomment>%1 is a number of answers, %2 and %3 are dates</extracomment>
        <translation>Réponses du %2 au %3&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2 answers</source>
        <extracomment>Spoken text of one bar: %1 is a date, %2 a number of answers</extracomment>
        <translation>%1&#xa0;: %2 réponses</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Réponses par jour</translation>
    </message>
    <message>
        <source>week of %1</source>
        <extracomment>%1 is the date a week begins on</extracomment>
        <translation>semaine du %1</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Réponses par semaine</translation>
    </message>
    <message>
        <source>%1: %2 % right</source>
        <extracomment>%1 is a kind of sum, %2 a share of right answers in per cent</extracomment>
        <translation>%1&#xa0;: %2 % justes</translation>
    </message>
    <message>
        <source>%1: %2 seconds per answer</source>
        <extracomment>%1 is a kind of sum, %2 the seconds per answer</extracomment>
        <translation>%1&#xa0;: %2 secondes par réponse</translation>
    </message>
    <message>
        <source>Right answers per week</source>
        <translation>Bonnes réponses par semaine</translation>
    </message>
    <message>
        <source>Seconds per answer per week</source>
        <translation>Secondes par réponse, par semaine</translation>
    </message>
    <message>
        <source>%1: missed %2</source>
        <extracomment>%1 is a sum such as 7 × 8, %2 how often it was missed</extracomment>
        <translation>%1&#xa0;: raté %2 fois</translation>
    </message>
    <message>
        <source>Nothing was missed.</source>
        <translation>Rien n&apos;a été raté.</translation>
    </message>
    <message>
        <source>%1, one digit</source>
        <extracomment>%1 names a number of the sum, such as &quot;product&quot;</extracomment>
        <translation>%1, un chiffre</translation>
    </message>
    <message>
        <source>%1, from digit %2</source>
        <extracomment>%1 names a number of the sum, %2 the place of the first hidden digit from the left</extracomment>
        <translation>%1, dès le chiffre %2</translation>
    </message>
    <message>
        <source>Export the record</source>
        <extracomment>Caption of the dialog that asks where to save the record</extracomment>
        <translation>Exporter le relevé</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The record was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>Le relevé a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>The record could not be saved to %1.</source>
        <translation>Le relevé n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Clear the whole record of practice? It cannot be brought back.</source>
        <translation>Effacer tout le relevé des exercices&#xa0;? Il ne pourra pas être récupéré.</translation>
    </message>
    <message>
        <source>Are you sure? Every answer of every day will be gone.</source>
        <translation>Vraiment&#xa0;? Toutes les réponses de tous les jours seront perdues.</translation>
    </message>
    <message>
        <source>The record could not be cleared.</source>
        <translation>Le relevé n&apos;a pas pu être effacé.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Spoken text of one bar with the parts its colours stand for: %1 is the bar&apos;s text (&quot;3 Dec: 10 answers&quot;), %2 its parts (&quot;Addition 6, Division 4&quot;)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Spoken text of one part of a bar: %1 is a kind of sum, %2 its number of answers</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Player:</source>
        <extracomment>Label of the list at the top that chooses whose practice is shown</extracomment>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Players...</source>
        <extracomment>Opens the window where a grown-up names the children who share the account</extracomment>
        <translation>Joueurs...</translation>
    </message>
    <message>
        <source>All players</source>
        <extracomment>The first entry of the player list: the practice of every player together</extracomment>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>Clear the record of practice of %1? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Effacer le relevé des exercices de %1 ? Il ne pourra pas être récupéré.</translation>
    </message>
</context>
</TS>
