<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>GameMenu</name>
    <message>
        <source>Game</source>
        <extracomment>The menu bar&apos;s one menu, with Help, About and Exit</extracomment>
        <translation>Spel</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>File missing</source>
        <extracomment>The help file is not where the program looks for it</extracomment>
        <translation>Bestand ontbreekt</translation>
    </message>
    <message>
        <source>No program on this computer can open the help file %1.</source>
        <extracomment>%1 is the help file&apos;s full path</extracomment>
        <translation>Geen programma op deze computer kan het helpbestand %1 openen.</translation>
    </message>
</context>
<context>
    <name>OptionsEntries</name>
    <message>
        <source>Please select at least one question type.</source>
        <translation>Kies minstens één soort sommen.</translation>
    </message>
    <message>
        <source>Please enter a valid time limit</source>
        <translation>Typ een geldige tijd</translation>
    </message>
    <message numerus="yes">
        <source>Time limit can be at least %n secs.</source>
        <extracomment>%n is the shortest time limit in seconds, 5</extracomment>
        <translation>
            <numerusform>De tijd moet minstens %n seconde zijn.</numerusform>
            <numerusform>De tijd moet minstens %n seconden zijn.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>  ? is : </source>
        <extracomment>Over the four answer choices: the hidden digit is ... Keep the &quot;?&quot;, the two spaces before it (they put it where the &quot;??&quot; of the two-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation>  ? is: </translation>
    </message>
    <message>
        <source> ?? is : </source>
        <extracomment>Over the four answer choices: the two hidden digits are ... Keep the &quot;??&quot;, the space before it (it puts the &quot;??&quot; where the &quot;?&quot; of the one-digit caption stands) and the space at the end. The space before the colon is English only: write what your language puts before a colon (nothing; a no-break space in French).</extracomment>
        <translation> ?? is: </translation>
    </message>
</context>
<context>
    <name>SettingsKey</name>
    <message>
        <source>The setting &quot;%1&quot; is not a whole number and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>De instelling ‘%1’ is geen heel getal en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not a text and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>De instelling ‘%1’ is geen tekst en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is not binary data and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>De instelling ‘%1’ bevat geen binaire gegevens en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds more data than expected and cannot be read.</source>
        <extracomment>%1 is the name of the setting, as the settings file spells it</extracomment>
        <translation>De instelling ‘%1’ bevat meer gegevens dan verwacht en kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>subtraction</source>
        <translation>minsom</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>keersom</translation>
    </message>
    <message>
        <source>division</source>
        <translation>deelsom</translation>
    </message>
    <message>
        <source>first number</source>
        <translation>eerste getal</translation>
    </message>
    <message>
        <source>second number</source>
        <translation>tweede getal</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>som</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>verschil</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>vermenigvuldigtal</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>vermenigvuldiger</translation>
    </message>
    <message>
        <source>first partial product</source>
        <translation>eerste deelproduct</translation>
    </message>
    <message>
        <source>second partial product</source>
        <translation>tweede deelproduct</translation>
    </message>
    <message>
        <source>product</source>
        <translation>product</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>deler</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quotiënt</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>deeltal</translation>
    </message>
    <message>
        <source>first difference</source>
        <translation>eerste verschil</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>rest</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>plussom</translation>
    </message>
    <message>
        <source>hidden digit</source>
        <translation>verborgen cijfer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Spoken: %1 names a number or a score (&quot;sum&quot;, &quot;Right&quot;), %2 is its value (&quot;5, 7&quot;, &quot;3&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign + read aloud</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - read aloud</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x read aloud, as in &quot;3 times 4&quot;</extracomment>
        <translation>keer</translation>
    </message>
    <message>
        <source>your answer: %1</source>
        <extracomment>The digits typed as the answer, spoken; %1 is the digits, or the word for none</extracomment>
        <translation>jouw antwoord: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Spoken name of a line drawn under numbers in a written-out sum</extracomment>
        <translation>streep</translation>
    </message>
    <message>
        <source>bracket</source>
        <extracomment>Spoken name of the stroke between divisor and dividend in a long division</extracomment>
        <translation>haak</translation>
    </message>
    <message numerus="yes">
        <source>red mark over %n hidden digit(s)</source>
        <extracomment>Spoken name of the red mark; %n is how many digits it covers (1 or 2)</extracomment>
        <translation>
            <numerusform>rode markering over %n verborgen cijfer</numerusform>
            <numerusform>rode markering over %n verborgen cijfers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Choices for the %n hidden digit(s)</source>
        <extracomment>Spoken name of the answer choices; %n is how many digits they fill in (1 or 2). With one digit the count may be left out: &quot;Choices for the hidden digit&quot;</extracomment>
        <translation>
            <numerusform>Keuzes voor het verborgen cijfer</numerusform>
            <numerusform>Keuzes voor de %n verborgen cijfers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n second(s)</source>
        <extracomment>Spoken countdown; %n is the seconds left</extracomment>
        <translation>
            <numerusform>Nog %n seconde</numerusform>
            <numerusform>Nog %n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableGrid</name>
    <message>
        <source>%1 %2 %3: %4</source>
        <extracomment>A cell&apos;s spoken name, as &quot;3 times 4: 12&quot;: %1 and %3 are the numbers heading its row and column, %2 the operation in words, %4 what the cell shows</extracomment>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>hidden</source>
        <extracomment>Spoken for a cell whose number is still hidden</extracomment>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign x of a multiplication table read aloud, as in &quot;3 times 4: 12&quot;</extracomment>
        <translation>keer</translation>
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
        <translation>Wie speelt er?</translation>
    </message>
    <message>
        <source>Set by the administrator</source>
        <extracomment>Tooltip and screen reader description of a setting a school or parent fixed</extracomment>
        <translation>Ingesteld door de beheerder</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::QuestionArea</name>
    <message>
        <source>Question</source>
        <extracomment>Spoken name of the area that shows the written-out sum</extracomment>
        <translation>Som</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm1</name>
    <message>
        <source>Check</source>
        <extracomment>Button that judges the answer</extracomment>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Button that opens the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Button that shows the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button that ends the program</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Right :</source>
        <extracomment>Score: how many answers were right; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Goed:</translation>
    </message>
    <message>
        <source>Wrong :</source>
        <extracomment>Score: how many answers were wrong; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>Score: how many answers in all; the count stands after it. Before the colon, your language&apos;s spacing (English&apos;s space is its own; none in most languages, a no-break space in French)</extracomment>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Time left :</source>
        <extracomment>Seconds left for this question; the seconds stand after it. Before the colon, your language&apos;s spacing (none in most languages, a no-break space in French)</extracomment>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Spoken name of the &quot;?&quot; button that opens the help</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Enter checks the answer</source>
        <extracomment>Enter is the key on the keyboard</extracomment>
        <translation>Enter kijkt het antwoord na</translation>
    </message>
    <message>
        <source>Up and Down move the choice</source>
        <extracomment>Up and Down are the arrow keys</extracomment>
        <translation>Omhoog en Omlaag veranderen de keuze</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Spoken name of the panel with the counts of right and wrong answers</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Spoken before the count of right answers</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken before the count of wrong answers</extracomment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Spoken before the count of all answers</extracomment>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>The answer is </source>
        <extracomment>The right answer&apos;s digits follow, after the space</extracomment>
        <translation>Het antwoord is </translation>
    </message>
    <message>
        <source>That is right</source>
        <extracomment>Spoken when the answer is right</extracomment>
        <translation>Dat is goed</translation>
    </message>
    <message>
        <source>That is wrong</source>
        <extracomment>Spoken when the answer is wrong, besides the beep</extracomment>
        <translation>Dat is fout</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a question have run out on an answer not right</extracomment>
        <translation>De tijd is om</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm2</name>
    <message>
        <source>Options</source>
        <extracomment>Title of the window where the kinds of questions and the time limit are chosen</extracomment>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Addition questions</source>
        <translation>Plussommen</translation>
    </message>
    <message>
        <source>Subtraction questions</source>
        <translation>Minsommen</translation>
    </message>
    <message>
        <source>Multiplication questions</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Division questions</source>
        <translation>Deelsommen</translation>
    </message>
    <message>
        <source>Show right answer </source>
        <extracomment>After a wrong answer, show the right one</extracomment>
        <translation>Goed antwoord tonen </translation>
    </message>
    <message>
        <source>Time limit</source>
        <extracomment>Each question must be answered within the seconds typed beside it</extracomment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Time limit in seconds</source>
        <translation>Tijdslimiet in seconden</translation>
    </message>
    <message>
        <source>secs</source>
        <extracomment>Short for seconds, after the box where the time limit is typed</extracomment>
        <translation>sec</translation>
    </message>
    <message>
        <source>Multiple choice</source>
        <extracomment>The answer is picked from four choices instead of typed</extracomment>
        <translation>Antwoord kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>tallowin::drill::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>website:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail:  info@zorvane.test</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that leaves the table and goes back to the settings</extracomment>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Find</source>
        <extracomment>Above the number the player must find in the table</extracomment>
        <translation>Zoek</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Spoken name of the grid of hidden numbers</extracomment>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <extracomment>Spoken name of the number to find; %1 is the number</extracomment>
        <translation>Zoek: %1</translation>
    </message>
    <message>
        <source>Move to a hidden cell that holds the number to find: the arrow keys, Home, End, Page Up and Page Down choose each hidden cell they move onto</source>
        <extracomment>Home, End, Page Up and Page Down are keys on the keyboard</extracomment>
        <translation>Ga naar een verborgen vakje met het getal dat je zoekt: de pijltjestoetsen, Home, End, Page Up en Page Down kiezen elk verborgen vakje waar ze op komen</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <extracomment>Spoken after a right choice; %1 is the number the cell now shows</extracomment>
        <translation>Goed: %1</translation>
    </message>
    <message>
        <source>Wrong</source>
        <extracomment>Spoken after a wrong choice, besides the beep</extracomment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken when the seconds for a target have run out, besides the beep</extracomment>
        <translation>De tijd is om</translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm2</name>
    <message>
        <source>Help</source>
        <extracomment>Menu item that opens the help</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu item that shows the program&apos;s name, version and maker</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item that ends the program
----------
Button that ends the program</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Choose numbers to include at the top:</source>
        <translation>Kies de getallen bovenaan:</translation>
    </message>
    <message>
        <source>Numbers at the top</source>
        <translation>Getallen bovenaan</translation>
    </message>
    <message>
        <source>top %1</source>
        <extracomment>Spoken name of a box that puts a number at the top of the table; %1 is the number</extracomment>
        <translation>boven %1</translation>
    </message>
    <message>
        <source>Choose numbers to include at the left:</source>
        <translation>Kies de getallen links:</translation>
    </message>
    <message>
        <source>Numbers at the left</source>
        <translation>Getallen links</translation>
    </message>
    <message>
        <source>left %1</source>
        <extracomment>Spoken name of a box that puts a number at the left of the table; %1 is the number</extracomment>
        <translation>links %1</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Bewerking:</translation>
    </message>
    <message>
        <source>Operation</source>
        <extracomment>Spoken name of the drop-down list of + and x</extracomment>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>+ for an addition table, x for a multiplication table</source>
        <extracomment>Keep the signs + and x: they are what the list shows</extracomment>
        <translation>+ voor een plustafel, x voor een keertafel</translation>
    </message>
    <message>
        <source>answering wrong cancels the last right answer</source>
        <translation>een fout wist het laatste goede antwoord</translation>
    </message>
    <message>
        <source>set time limit (for each answer)</source>
        <translation>tijdslimiet (voor elk antwoord)</translation>
    </message>
    <message>
        <source>Seconds for each answer</source>
        <translation>Seconden voor elk antwoord</translation>
    </message>
    <message>
        <source> sec</source>
        <extracomment>Short for seconds, after the box where the seconds are typed; it starts with a space</extracomment>
        <translation> sec</translation>
    </message>
    <message>
        <source>Start game</source>
        <translation>Beginnen</translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the top</source>
        <translation>
            <numerusform>Kies minstens %n getal voor bovenaan</numerusform>
            <numerusform>Kies minstens %n getallen voor bovenaan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the left</source>
        <translation>
            <numerusform>Kies minstens %n getal voor links</numerusform>
            <numerusform>Kies minstens %n getallen voor links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time limit should be at least %n seconds</source>
        <translation>
            <numerusform>De tijd moet minstens %n seconde zijn</numerusform>
            <numerusform>De tijd moet minstens %n seconden zijn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm3</name>
    <message>
        <source>Info</source>
        <extracomment>Title of the window with the program&apos;s name, version and maker</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>internet site:  www.zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>website:  www.zorvane.test</translation>
    </message>
    <message>
        <source>e-mail:  info@zorvane.test</source>
        <extracomment>Two spaces before the address</extracomment>
        <translation>e-mail:  info@zorvane.test</translation>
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
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Congratulations. You won ! </source>
        <translation>Goed zo! Je hebt gewonnen! </translation>
    </message>
    <message>
        <source>Exit game</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Play with same settings</source>
        <translation>Nog een keer</translation>
    </message>
    <message>
        <source>Play with new settings</source>
        <translation>Nieuwe keuzes</translation>
    </message>
    <message>
        <source>Three buttons: %1, %2, %3</source>
        <extracomment>Spoken when the window opens; %1, %2 and %3 are the buttons&apos; captions</extracomment>
        <translation>Drie knoppen: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ClassWindow</name>
    <message>
        <source>Tallowin class record</source>
        <extracomment>The window title of the teacher&apos;s view of the class record</extracomment>
        <translation>Tallowin klasoverzicht</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <extracomment>Names the list of the teacher&apos;s classes</extracomment>
        <translation>&amp;Klas:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column: the pupil&apos;s login</extracomment>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>A column: answers since Monday</extracomment>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>26 weeks</source>
        <extracomment>A column: answers in the last 26 weeks</extracomment>
        <translation>26 weken</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column: the share of right answers in the last 26 weeks</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <extracomment>A column: seconds per answer in the last 26 weeks</extracomment>
        <translation>Seconden per antwoord</translation>
    </message>
    <message>
        <source>Last practice</source>
        <extracomment>A column: the day of the pupil&apos;s last practice</extracomment>
        <translation>Laatst geoefend</translation>
    </message>
    <message>
        <source>Pupils of the class</source>
        <extracomment>The list of the class&apos;s pupils; a pupil&apos;s charts open with Enter or a double click</extracomment>
        <translation>Leerlingen van de klas</translation>
    </message>
    <message>
        <source>The tables sum the whole class&apos;s last 26 weeks: the darker a sum, the more often it was missed and the longer it took to find. Open a pupil&apos;s own charts with a double click or Enter on their line.</source>
        <extracomment>Explains the two tables of the teacher&apos;s view</extracomment>
        <translation>De tabellen tellen de laatste 26 weken van de hele klas op: hoe donkerder een som, hoe vaker die gemist werd en hoe langer het vinden duurde. Open de eigen grafieken van een leerling met een dubbelklik of Enter op de regel.</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves every answer of the chosen class as a CSV file</extracomment>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>You teach no class in the class record.</source>
        <translation>U geeft geen les aan een klas in het klasoverzicht.</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>In the column &quot;Last practice&quot;: the pupil has not practised yet</extracomment>
        <translation>nooit</translation>
    </message>
    <message>
        <source>Class %1: %2 pupils, %3 answers this week</source>
        <extracomment>%1 is the class&apos;s name, %2 its number of pupils, %3 the class&apos;s answers since Monday</extracomment>
        <translation>Klas %1: %2 leerlingen, %3 antwoorden deze week</translation>
    </message>
    <message>
        <source>Tallowin progress of %1</source>
        <extracomment>The title of one pupil&apos;s charts; %1 is the pupil&apos;s login</extracomment>
        <translation>Tallowin voortgang van %1</translation>
    </message>
    <message>
        <source>Export the class</source>
        <extracomment>Caption of the dialog that asks where to save the class&apos;s answers</extracomment>
        <translation>Klas exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The class was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>De klas is opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The class could not be saved to %1.</source>
        <translation>De klas kon niet worden opgeslagen in %1.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::PlayersWindow</name>
    <message>
        <source>Players</source>
        <extracomment>Title of the window where a grown-up names the children who share the account</extracomment>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Children who share this account each choose their name when a game starts, and keep their own settings and record.</source>
        <extracomment>Explains the Players window</extracomment>
        <translation>Kinderen die dit account delen, kiezen hun naam als een spel begint en houden hun eigen instellingen en hun eigen overzicht.</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the box where a player&apos;s name is typed</extracomment>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds a player with the name typed</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Gives the chosen player the name typed</extracomment>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Remove...</source>
        <extracomment>Removes the chosen player; the program asks first</extracomment>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please type the player&apos;s name.</source>
        <translation>Typ de naam van de speler.</translation>
    </message>
    <message>
        <source>A name can be at most %1 characters long.</source>
        <extracomment>%1 is the longest a name may be, in characters</extracomment>
        <translation>Een naam mag hoogstens %1 tekens lang zijn.</translation>
    </message>
    <message>
        <source>A name can only be one line of text.</source>
        <translation>Een naam kan maar één regel tekst zijn.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Er is al een speler die %1 heet.</translation>
    </message>
    <message>
        <source>The players could not be saved.</source>
        <translation>De spelers konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Please choose a player in the list first.</source>
        <translation>Kies eerst een speler in de lijst.</translation>
    </message>
    <message>
        <source>Remove the player %1? Their settings are deleted; their record of practice is kept.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>De speler %1 verwijderen? Zijn instellingen worden gewist; zijn oefenoverzicht blijft bewaard.</translation>
    </message>
    <message>
        <source>Delete the record of practice of %1 as well? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Ook het oefenoverzicht van %1 wissen? Het kan niet worden teruggehaald.</translation>
    </message>
</context>
<context>
    <name>tallowin::progress::ProgressWindow</name>
    <message>
        <source>Addition</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Addition table</source>
        <translation>Plustafel</translation>
    </message>
    <message>
        <source>Multiplication table</source>
        <translation>Keertafel</translation>
    </message>
    <message>
        <source>Tallowin progress</source>
        <extracomment>The progress program&apos;s window title</extracomment>
        <translation>Tallowin voortgang</translation>
    </message>
    <message>
        <source>Days and weeks</source>
        <extracomment>A tab: how much was practised on each day and in each week</extracomment>
        <translation>Dagen en weken</translation>
    </message>
    <message>
        <source>Right and speed</source>
        <extracomment>A tab: the share of right answers and the seconds per answer, week by week</extracomment>
        <translation>Goed en snelheid</translation>
    </message>
    <message>
        <source>The darker a sum, the more often it was missed and the longer it took to find. The number in a square is how often it was chosen wrongly.</source>
        <extracomment>Explains the colours and numbers of the two tables</extracomment>
        <translation>Hoe donkerder een som, hoe vaker die fout ging en hoe langer die duurde. Het getal in een vak zegt hoe vaak het fout gekozen is.</translation>
    </message>
    <message>
        <source>Tables</source>
        <extracomment>A tab: the table game&apos;s addition and multiplication tables</extracomment>
        <translation>Tafels</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Hidden digits</source>
        <translation>Verborgen cijfers</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Hardest sums</source>
        <extracomment>The list of the drill&apos;s sums and hidden places that went wrong most often</extracomment>
        <translation>Moeilijkste sommen</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Saves the whole record as a CSV file</extracomment>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Clear the record...</source>
        <extracomment>Deletes the whole record; the program asks twice first</extracomment>
        <translation>Overzicht wissen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No practice has been recorded yet.</source>
        <translation>Er is nog niets geoefend.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: this user may not open it or its folder.</source>
        <translation>Het oefenoverzicht kan niet worden gelezen: deze gebruiker mag het of de map ervan niet openen.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: its folder or disk is read-only, and the record needs to write beside itself to read its last answers.</source>
        <translation>Het oefenoverzicht kan niet worden gelezen: de map of schijf ervan is alleen-lezen, en het overzicht moet ernaast kunnen schrijven om de laatste antwoorden te lezen.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: the file is damaged. The next answer a game records puts it aside and starts a fresh record with all that can still be read of it.</source>
        <translation>Het oefenoverzicht kan niet worden gelezen: het bestand is beschadigd. Het volgende antwoord dat een spel vastlegt, zet het opzij en begint een nieuw overzicht met alles wat er nog van te lezen is.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read: something that is not a file is in its place.</source>
        <translation>Het oefenoverzicht kan niet worden gelezen: op zijn plaats staat iets dat geen bestand is.</translation>
    </message>
    <message>
        <source>The record of practice cannot be read.</source>
        <translation>Het oefenoverzicht kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Answers from %2 to %3: %1</source>
        <extracomment>%1 is a number of answers, %2 and %3 are dates</extracomment>
        <translation>Antwoorden van %2 tot %3: %1</translation>
    </message>
    <message>
        <source>%1: %2 answers</source>
        <extracomment>Spoken text of one bar: %1 is a date, %2 a number of answers</extracomment>
        <translation>%1: %2 antwoorden</translation>
    </message>
    <message>
        <source>Answers per day</source>
        <translation>Antwoorden per dag</translation>
    </message>
    <message>
        <source>week of %1</source>
        <extracomment>%1 is the date a week begins on</extracomment>
        <translation>week van %1</translation>
    </message>
    <message>
        <source>Answers per week</source>
        <translation>Antwoorden per week</translation>
    </message>
    <message>
        <source>%1: %2 % right</source>
        <extracomment>%1 is a kind of sum, %2 a share of right answers in per cent</extracomment>
        <translation>%1: %2 % goed</translation>
    </message>
    <message>
        <source>%1: %2 seconds per answer</source>
        <extracomment>%1 is a kind of sum, %2 the seconds per answer</extracomment>
        <translation>%1: %2 seconden per antwoord</translation>
    </message>
    <message>
        <source>Right answers per week</source>
        <translation>Goede antwoorden per week</translation>
    </message>
    <message>
        <source>Seconds per answer per week</source>
        <translation>Seconden per antwoord, per week</translation>
    </message>
    <message>
        <source>%1: missed %2</source>
        <extracomment>%1 is a sum such as 7 × 8, %2 how often it was missed</extracomment>
        <translation>%1: %2 keer fout</translation>
    </message>
    <message>
        <source>Nothing was missed.</source>
        <translation>Niets ging fout.</translation>
    </message>
    <message>
        <source>%1, one digit</source>
        <extracomment>%1 names a number of the sum, such as &quot;product&quot;</extracomment>
        <translation>%1, één cijfer</translation>
    </message>
    <message>
        <source>%1, from digit %2</source>
        <extracomment>%1 names a number of the sum, %2 the place of the first hidden digit from the left</extracomment>
        <translation>%1, vanaf cijfer %2</translation>
    </message>
    <message>
        <source>Export the record</source>
        <extracomment>Caption of the dialog that asks where to save the record</extracomment>
        <translation>Overzicht exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The record was saved to %1.</source>
        <extracomment>%1 is the file&apos;s full path</extracomment>
        <translation>Het overzicht is opgeslagen in %1.</translation>
    </message>
    <message>
        <source>The record could not be saved to %1.</source>
        <translation>Het overzicht kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Clear the whole record of practice? It cannot be brought back.</source>
        <translation>Het hele oefenoverzicht wissen? Het kan niet worden teruggehaald.</translation>
    </message>
    <message>
        <source>Are you sure? Every answer of every day will be gone.</source>
        <translation>Weet u het zeker? Alle antwoorden van alle dagen zijn dan weg.</translation>
    </message>
    <message>
        <source>The record could not be cleared.</source>
        <translation>Het overzicht kon niet worden gewist.</translation>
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
        <translation>Speler:</translation>
    </message>
    <message>
        <source>Players...</source>
        <extracomment>Opens the window where a grown-up names the children who share the account</extracomment>
        <translation>Spelers...</translation>
    </message>
    <message>
        <source>All players</source>
        <extracomment>The first entry of the player list: the practice of every player together</extracomment>
        <translation>Alle spelers</translation>
    </message>
    <message>
        <source>Clear the record of practice of %1? It cannot be brought back.</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Het oefenoverzicht van %1 wissen? Het kan niet worden teruggehaald.</translation>
    </message>
</context>
</TS>
