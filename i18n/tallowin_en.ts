<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>OptionsEntries</name>
    <message numerus="yes">
        <source>Time limit can be at least %n secs.</source>
        <extracomment>%n is the shortest time limit in seconds, 5</extracomment>
        <translation>
            <numerusform>Time limit can be at least %n sec.</numerusform>
            <numerusform>Time limit can be at least %n secs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>red mark over %n hidden digit(s)</source>
        <extracomment>Spoken name of the red mark; %n is how many digits it covers (1 or 2)</extracomment>
        <translation>
            <numerusform>red mark over %n hidden digit</numerusform>
            <numerusform>red mark over %n hidden digits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Choices for the %n hidden digit(s)</source>
        <extracomment>Spoken name of the answer choices; %n is how many digits they fill in (1 or 2). With one digit the count may be left out: &quot;Choices for the hidden digit&quot;</extracomment>
        <translation>
            <numerusform>Choices for the hidden digit</numerusform>
            <numerusform>Choices for the %n hidden digits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n second(s)</source>
        <extracomment>Spoken countdown; %n is the seconds left</extracomment>
        <translation>
            <numerusform>Time left: %n second</numerusform>
            <numerusform>Time left: %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowin::game::TForm2</name>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the top</source>
        <translation>
            <numerusform>You should choose at least %n number for the top</numerusform>
            <numerusform>You should choose at least %n numbers for the top</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should choose at least %n numbers for the left</source>
        <translation>
            <numerusform>You should choose at least %n number for the left</numerusform>
            <numerusform>You should choose at least %n numbers for the left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time limit should be at least %n seconds</source>
        <translation>
            <numerusform>Time limit should be at least %n second</numerusform>
            <numerusform>Time limit should be at least %n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
